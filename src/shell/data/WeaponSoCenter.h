#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/WeaponLevelModel.h"
#include "engine/core/OrderedMap.h"

// Every weapon at every level, keyed by its id, "_" and its level; "Empty_0" is empty hands.
struct WeaponSoCenter {
  engine::OrderedMap<std::string, WeaponLevelModel> weaponLevelModelDict;

  const WeaponLevelModel* GetWeaponModel(const std::string& id) const {
    return weaponLevelModelDict.Find(id);
  }
};
BOOST_DESCRIBE_STRUCT(WeaponSoCenter, (), (weaponLevelModelDict))
