#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "shell/GameConstant.h"

class IContains;
class ITarget;
class Projectile;
struct DamageSource;

// The routines every hit ends in: an area hit on everything of a side inside a shape, and the
// launch of one projectile.
struct SkillSegmentAction {
  // Every candidate of the target side whose position lies inside `area` takes the full damage;
  // with `hitResource` the trees, stones and tall trees are candidates too.
  static void AreaAction(const IContains& area, float damage, GameConstant::Camp targetCamp,
                         const DamageSource& source, bool hitResource);
  // The candidates of an area hit, in the order they are hit: enemies, obstacles, coin goblins,
  // awake mimics, then the resources when asked; the player alone for the Ally side.
  static std::vector<ITarget*> Candidates(GameConstant::Camp targetCamp, bool hitResource);
  // Each candidate inside `area` takes the hit, with its own copy of the source. Whether a dead
  // one or a tree too hard for the tool reacts is the candidate's own affair.
  static void HitInside(const IContains& area, const std::vector<ITarget*>& candidates, float damage,
                        const DamageSource& source);
  // Sends one projectile at the colliders of the target side.
  static void ProjectleAction(Projectile& projectile, engine::Vec3 startPos, engine::Vec3 dir, float range,
                              float damage, GameConstant::Camp targetCamp, const DamageSource& source);
};
