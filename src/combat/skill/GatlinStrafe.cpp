/*
 * Deals the sector's damage first, so a missing effect or a failed attachment to the player costs
 * only the visuals.
 */
#include "combat/skill/GatlinStrafe.h"

#include "combat/skill/SegmentEffect.h"
#include "data/SkillSegmentRegistry.h"
#include "engine/scene/Object.h"
#include "world/area/XZSector.h"

BRISKTOR_SKILL_SEGMENT(GatlinStrafe);

void GatlinStrafe::Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
                        const DamageSource& source) const {
  SingleAreaSkillSegmentSO::Fire(sector, damage, targetCamp, source);
  if (particle.empty()) return;
  engine::Object* effect = Effect();
  if (!effect || !SegmentEffect::AttachToPlayer(*effect)) return;
  const float r = sector.Range;
  // With a range of 2 the scale is 2.4 across and 1.5015 along.
  SegmentEffect::PlayAt(*effect, effect->Position(), sector.Dir(),
                        engine::Vec3(0.6f * r * r, 0.6f * r * r, 0.75075f * r));
}
