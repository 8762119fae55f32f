#pragma once
#include <vector>

#include <boost/describe/class.hpp>

#include "combat/enemy/SingleEnemyConfig.h"
#include "data/GoodsType.h"
#include "engine/core/OrderedMap.h"

// The waves of the endless trial. The wave number is the index into `Waves`; index 0 is never
// played, a run starts at wave 1 or later.
struct EndlessTrailMetaModel {
  // One spawn stream: `TotalGenCount` spawns at one spawn point, every `GenInterval` seconds
  // from `StartGenTime` on, cycling through its enemies, each standing in the rotation as often
  // as its `DisplayRate` rounds to.
  struct GenPoint {
    int Index = 0;
    float StartGenTime = 0;
    std::vector<SingleEnemyConfig> EnemyConfigs;
    float GenInterval = 0;
    int TotalGenCount = 0;
  };

  struct Wave {
    std::vector<GenPoint> GenPoints;
    // No creature id: the wave has no boss.
    SingleEnemyConfig Boss;
    int BossPoint = 0;
    // Paid for passing this wave beyond the previous best.
    int ChallengeCoinCount = 0;
    int BaseCoinCount = 0;
    int CombatValue = 0;
    engine::OrderedMap<GoodsType, int> SpecialLoots;

    bool HasBoss() const { return !Boss.CreatureID.empty(); }
  };

  std::vector<Wave> Waves;

  // The wave played as number `index`: past the table the last wave plays again.
  const Wave* WaveAt(int index) const;
};
BOOST_DESCRIBE_STRUCT(EndlessTrailMetaModel::GenPoint, (),
                      (Index, StartGenTime, EnemyConfigs, GenInterval, TotalGenCount))
BOOST_DESCRIBE_STRUCT(EndlessTrailMetaModel::Wave, (),
                      (GenPoints, Boss, BossPoint, ChallengeCoinCount, BaseCoinCount, CombatValue,
                       SpecialLoots))
BOOST_DESCRIBE_STRUCT(EndlessTrailMetaModel, (), (Waves))
