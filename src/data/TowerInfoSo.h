#pragma once
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "combat/enemy/SingleEnemyConfig.h"
#include "data/GoodsType.h"
#include "engine/core/OrderedMap.h"

// One tower-defence challenge at one level: how long the player must hold the shrinking circle,
// how wide it starts, what comes out of each portal as the defence goes on, and the reward.
struct TowerInfoSo {
  struct GenerateConfig {
    // Seconds between two spawns.
    float Interval = 0;
    // Spawns of a one-time burst; periodic spawning ignores it.
    int GenerateCount = 0;
  };
  struct GenerateEnemyConfig {
    float Progress = 0;
    // Each spawn picks one of these, all equally likely.
    std::vector<SingleEnemyConfig> EnemyConfigs;
    GenerateConfig GenerateConfigs;
  };
  struct PortalEnemyConfig {
    // Which of the tower's caves the enemies come out of.
    int PortalIndex = 0;
    // Progress threshold (0 to 1) -> the spawning from there on; ascending, at least one.
    engine::OrderedMap<float, GenerateEnemyConfig> PeriodGenerateEnemyConfigs;
    // Progress threshold -> a burst started once when the progress reaches it; ascending.
    engine::OrderedMap<float, GenerateEnemyConfig> CriticalTimeGenerateEnemyConfigs;
  };
  using PortalEnemyConfigSerializableDict = engine::OrderedMap<std::string, PortalEnemyConfig>;

  std::string TowerID;
  int TowerLevel = 0;
  // Seconds the player must spend inside the circle; it shrinks over this time.
  float ShrinkDuration = 0;
  float SucceedRadius = 0;
  // Metres; the circle shrinks from here to 10 m.
  float StartRadius = 0;
  // One spawn table per portal, walked in the stored order; the keys are only labels.
  PortalEnemyConfigSerializableDict PortalEnemyConfigDict;
  // Goods handed out on completion; the coins are paid through the victory dialog.
  engine::OrderedMap<GoodsType, int> CompleteLoots;
  float CombatValue = 0;
  // Icon names of the enemies the victory dialog shows as beaten.
  std::vector<std::string> CompleteEnemyConfigs;
};
BOOST_DESCRIBE_STRUCT(TowerInfoSo::GenerateConfig, (), (Interval, GenerateCount))
BOOST_DESCRIBE_STRUCT(TowerInfoSo::GenerateEnemyConfig, (), (Progress, EnemyConfigs, GenerateConfigs))
BOOST_DESCRIBE_STRUCT(TowerInfoSo::PortalEnemyConfig, (),
                      (PortalIndex, PeriodGenerateEnemyConfigs, CriticalTimeGenerateEnemyConfigs))
BOOST_DESCRIBE_STRUCT(TowerInfoSo, (),
                      (TowerID, TowerLevel, ShrinkDuration, SucceedRadius, StartRadius, PortalEnemyConfigDict,
                       CompleteLoots, CombatValue, CompleteEnemyConfigs))
