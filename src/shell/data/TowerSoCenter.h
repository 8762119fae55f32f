/*
 * Holds the tower challenges and builds the lookup key from tower and level.
 */
#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/TowerInfoSo.h"
#include "engine/core/OrderedMap.h"

// Every tower-defence challenge by tower id, "_" and level ("T1_1").
struct TowerSoCenter {
  engine::OrderedMap<std::string, TowerInfoSo> TowerInfoSoDict;

  const TowerInfoSo* GetTowerInfo(const std::string& towerID, int level) const {
    // The level is written without padding: "T1" at level 10 is "T1_10". Null when there is no
    // such row.
    return TowerInfoSoDict.Find(towerID + "_" + std::to_string(level));
  }
};
BOOST_DESCRIBE_STRUCT(TowerSoCenter, (), (TowerInfoSoDict))
