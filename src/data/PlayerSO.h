#pragma once
#include "data/CreatureSO.h"
#include "engine/core/OrderedMap.h"

// The player's stats for one career and level.
struct PlayerSO : CreatureSO {
  float DamageRate = 1;
  float AttackSpeedRate = 1;
  // Share of the maximum HP regained per second in a fight.
  float BattleHpRecoveryRate = 0;
  float MovementSpeedWithoutCombat = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerSO, (CreatureSO),
                      (DamageRate, AttackSpeedRate, BattleHpRecoveryRate, MovementSpeedWithoutCombat))

// One career's records by level.
using PlayerSOLevelDict = engine::OrderedMap<int, PlayerSO>;
