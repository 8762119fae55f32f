/*
 * Fits a cone effect to the sector, plays it just ahead of the attacker, then deals the inherited
 * sector hit. Without a template only the effect is skipped.
 */
#include "combat/skill/SingleAreaShooting.h"

#include "combat/skill/SegmentEffect.h"
#include "data/SkillSegmentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "world/area/XZSector.h"

BRISKTOR_SKILL_SEGMENT(SingleAreaShooting);

void SingleAreaShooting::Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
                              const DamageSource& source) const {
  if (engine::Object* effect = SegmentEffect::Take(particlePrefab, particleInstance)) {
    // Looked up again only while the handle is empty, so later shots reuse the child's system.
    if (!subP && !effect->Children().empty())
      subP = effect->Children().front()->Get<engine::ParticleSystem>();
    // The lifetime grows with the reach: a Range of 8 gives 0.0125 * 8 = 0.1.
    if (subP) subP->startLifetime = engine::ParticleValue(0.0125f * sector.Range);
    if (auto* cone = effect->Get<engine::ParticleSystem>()) cone->angle = sector.Angle;
    // PlayAt sets a scale on each call, so the present one is passed back to keep it.
    SegmentEffect::PlayAt(*effect, sector.Center + engine::Vec3(0, 1, 0) + sector.Dir() * 1.5f, sector.Dir(),
                          effect->LocalScale());
  }
  SingleAreaSkillSegmentSO::Fire(sector, damage, targetCamp, source);
}
