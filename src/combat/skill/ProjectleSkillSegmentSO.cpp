/*
 * Launches one pooled projectile for a segment asset. The container supplies the shot by
 * projectileID, and SkillSegmentAction::ProjectleAction picks its collision layer and fires it. No
 * damage is dealt here; that waits for a contact during the flight.
 */
#include "combat/skill/ProjectleSkillSegmentSO.h"

#include "combat/skill/Projectile.h"
#include "combat/skill/ProjectileContainer.h"
#include "combat/skill/SkillSegmentAction.h"
#include "data/SkillSegmentRegistry.h"
#include "shell/data/Containers.h"

BRISKTOR_SKILL_SEGMENT(ProjectleSkillSegmentSO);

void ProjectleSkillSegmentSO::Fire(engine::Vec3 startPos, engine::Vec3 dir, float range, float damage,
                                   GameConstant::Camp targetCamp, const DamageSource& source) const {
  Containers* containers = Containers::Instance();
  ProjectileContainer* pool = containers ? containers->GetProjectileContainer() : nullptr;
  // Without containers, a pool or a template for the id, nothing is fired.
  if (Projectile* projectile = pool ? pool->GetProjectile(projectileID) : nullptr)
    SkillSegmentAction::ProjectleAction(*projectile, startPos, dir, range, damage, targetCamp, source);
}
