/*
 * Spreads one shot into several directions and launches a pooled projectile along each. Directions
 * works out the fan without side effects, and Fire does nothing when there is no pool.
 */
#include "combat/skill/MultiProjectle.h"

#include "combat/skill/Projectile.h"
#include "combat/skill/ProjectileContainer.h"
#include "combat/skill/SkillSegmentAction.h"
#include "data/SkillSegmentRegistry.h"
#include "shell/data/Containers.h"

BRISKTOR_SKILL_SEGMENT(MultiProjectle);

namespace {

// Positive degrees turn clockwise seen from above: from +z towards +x.
engine::Vec3 TurnAboutUp(engine::Vec3 v, float degrees) {
  return glm::angleAxis(glm::radians(degrees), engine::kUp) * v;
}

}  // namespace

std::vector<engine::Vec3> MultiProjectle::Directions(engine::Vec3 dir) const {
  std::vector<engine::Vec3> directions;
  if (count < 1) return directions;
  // Starts half the fan to the left, and each pass turns before storing. A single shot with 60
  // degrees therefore flies at +30, and one with angle 0 flies straight at the aim.
  engine::Vec3 v = TurnAboutUp(dir, -angle / 2);
  for (int k = 1; k <= count; ++k) {
    v = TurnAboutUp(v, angle / static_cast<float>(count));
    directions.push_back(v);
  }
  return directions;
}

void MultiProjectle::Fire(engine::Vec3 startPos, engine::Vec3 dir, float range, float damage,
                          GameConstant::Camp targetCamp, const DamageSource& source) const {
  Containers* containers = Containers::Instance();
  ProjectileContainer* pool = containers ? containers->GetProjectileContainer() : nullptr;
  if (!pool) return;
  // A null projectile skips that shot only; the others keep their directions.
  for (const engine::Vec3& v : Directions(dir))
    if (Projectile* projectile = pool->GetProjectile(projectileID))
      SkillSegmentAction::ProjectleAction(*projectile, startPos, v, range, damage, targetCamp, source);
}
