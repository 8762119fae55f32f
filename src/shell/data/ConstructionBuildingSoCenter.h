#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/ConstructionItemModel.h"
#include "data/WeaponBuildModel.h"
#include "engine/core/OrderedMap.h"
#include "shell/GameConstant.h"

// Every construction by id, the weapons each career house unlocks, the weapons' build tables and
// the warehouses' capacity by level.
struct ConstructionBuildingSoCenter {
  engine::OrderedMap<std::string, ConstructionItemModel> ConstructionItemModelDict;
  engine::OrderedMap<GameConstant::CareerType, WeaponLevelDict> CareerLevelUnlockWeaponDict;
  engine::OrderedMap<std::string, WeaponBuildLevelDict> WeaponBuildDict;
  engine::OrderedMap<int, int> WarehouseStorageMetaDict;
};
BOOST_DESCRIBE_STRUCT(ConstructionBuildingSoCenter, (),
                      (ConstructionItemModelDict, CareerLevelUnlockWeaponDict, WeaponBuildDict,
                       WarehouseStorageMetaDict))
