#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/GoodsType.h"
#include "engine/core/OrderedMap.h"
#include "shell/GameConstant.h"

// One level of one weapon in its build table: which record it is and what reaching it costs.
struct WeaponBuildModel {
  // The key of the level's record in the weapon centre.
  std::string WeaponID;
  GameConstant::CareerType CareerType = GameConstant::CareerType::None;
  int NeedCareerHouseLevel = 0;
  int Level = 0;
  engine::OrderedMap<GoodsType, int> RequireGoodTypesDict;
};
BOOST_DESCRIBE_STRUCT(WeaponBuildModel, (),
                      (WeaponID, CareerType, NeedCareerHouseLevel, Level, RequireGoodTypesDict))

// A weapon's build table by level; entry 0 is the weapon as unlocked.
using WeaponBuildLevelDict = engine::OrderedMap<int, WeaponBuildModel>;
// A career's weapons by the career-house level that unlocks them, in the bag's order.
using WeaponLevelDict = engine::OrderedMap<int, std::string>;
