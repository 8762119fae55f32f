#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "combat/enemy/SingleEnemyConfig.h"
#include "data/GoodsType.h"
#include "engine/core/OrderedMap.h"

// One boss arena and the enemies that wait in it.
struct ArenaInfoSo {
  std::string ID;
  // By index into the enemy locations of the arena's enemy area.
  engine::OrderedMap<int, SingleEnemyConfig> SingleEnemyConfigs;
  // Kept with the data; a clear pays only what its enemies drop.
  engine::OrderedMap<GoodsType, int> ClearLoots;
};
BOOST_DESCRIBE_STRUCT(ArenaInfoSo, (), (ID, SingleEnemyConfigs, ClearLoots))
