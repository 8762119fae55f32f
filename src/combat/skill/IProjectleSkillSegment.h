#pragma once
#include "engine/core/Math.h"
#include "shell/GameConstant.h"

struct DamageSource;

// A segment that shoots: from the fire point along `dir` (towards the aim, not normalised),
// flying the attacker's reach.
class IProjectleSkillSegment {
 public:
  virtual ~IProjectleSkillSegment() = default;
  virtual void Fire(engine::Vec3 startPos, engine::Vec3 dir, float range, float damage,
                    GameConstant::Camp targetCamp, const DamageSource& source) const = 0;
};
