#pragma once
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "combat/enemy/AssignEnemyGenerateConfig.h"
#include "combat/enemy/FixedCampEnemyConfig.h"
#include "combat/enemy/SingleEnemyConfig.h"
#include "combat/enemy/SingleGenerateConfig.h"
#include "data/GoodsType.h"
#include "engine/core/OrderedMap.h"

// One level of a closed camp: its guards, its timed waves and what clearing it pays.
struct CampSo {
  std::string CampID;
  std::string CampLevel;  // the level as text: "0" is the tutorial level
  std::vector<SingleEnemyConfig> NormalEnemyConfigs;
  std::vector<SingleGenerateConfig> GenerateConfigs;
  std::vector<::AssignEnemyGenerateConfig> AssignEnemyGenerateConfig;
  std::vector<FixedCampEnemyConfig> FixedCampEnemyConfigs;
  engine::OrderedMap<GoodsType, int> CompleteLoots;
  // Icon names of the enemies shown on the camp board and the result dialog.
  std::vector<std::string> CompleteEnemyConfigs;
  // The strength the level asks of the player.
  float CombatValue = 0;

  int Level() const;
};
BOOST_DESCRIBE_STRUCT(CampSo, (),
                      (CampID, CampLevel, NormalEnemyConfigs, GenerateConfigs, AssignEnemyGenerateConfig,
                       FixedCampEnemyConfigs, CompleteLoots, CompleteEnemyConfigs, CombatValue))
