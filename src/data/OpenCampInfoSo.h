#pragma once
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "combat/enemy/SingleEnemyConfig.h"
#include "data/GoodsType.h"
#include "data/LootModel.h"
#include "engine/core/OrderedMap.h"

// An open camp: its guards by spawn point and the treasure they keep.
struct OpenCampInfoSo {
  std::string ID;
  // Seconds after the guards were beaten before they may come back; 0: only when a quest calls.
  int RefreshInterval = 0;
  engine::OrderedMap<int, SingleEnemyConfig> SingleEnemyConfigs;
  // Each type listed gives one unit, once per camp.
  engine::OrderedMap<GoodsType, int> SpecialLoots;
  std::vector<LootModel> NormalLootModel;
};
BOOST_DESCRIBE_STRUCT(OpenCampInfoSo, (),
                      (ID, RefreshInterval, SingleEnemyConfigs, SpecialLoots, NormalLootModel))
