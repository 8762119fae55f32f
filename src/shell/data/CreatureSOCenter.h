#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/EnemySO.h"
#include "data/PlayerSO.h"
#include "engine/core/OrderedMap.h"
#include "shell/GameConstant.h"

// The creature data: the player's records by career and level, and every enemy by id.
struct CreatureSOCenter {
  engine::OrderedMap<GameConstant::CareerType, PlayerSOLevelDict> PlayerMetaModelDict;
  engine::OrderedMap<std::string, EnemySO> EnemyMetaModelDict;

  // A missing career or level is logged and gives the record of career None at level 0.
  const PlayerSO* GetPlayerMetaModel(GameConstant::CareerType careerType, int level) const;
  const EnemySO* GetEnemyMetaModel(const std::string& metaID) const {
    return EnemyMetaModelDict.Find(metaID);
  }
};
BOOST_DESCRIBE_STRUCT(CreatureSOCenter, (), (PlayerMetaModelDict, EnemyMetaModelDict))
