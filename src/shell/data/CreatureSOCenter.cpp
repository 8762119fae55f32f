/*
 * Looks up the player's record in two steps, career then level, and falls back to one default
 * record when either is missing.
 */
#include "shell/data/CreatureSOCenter.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/core/Log.h"

namespace {

const PlayerSO* Find(const engine::OrderedMap<GameConstant::CareerType, PlayerSOLevelDict>& dict,
                     GameConstant::CareerType career, int level) {
  const PlayerSOLevelDict* levels = dict.Find(career);
  return levels ? levels->Find(level) : nullptr;
}

}  // namespace

const PlayerSO* CreatureSOCenter::GetPlayerMetaModel(GameConstant::CareerType careerType, int level) const {
  if (const PlayerSO* found = Find(PlayerMetaModelDict, careerType, level)) return found;
  engine::LogError("ERROR: GetPlayerMetaModel( careerType:{}, level: {}",
                   boost::describe::enum_to_string(careerType, "?"), level);
  // The fallback goes through the same lookup, so the result is still null when the data has no
  // None record at level 0.
  return Find(PlayerMetaModelDict, GameConstant::CareerType::None, 0);
}
