/*
 * Hits the sector first, then plays the burst one unit above its centre, if there is an effect.
 */
#include "combat/skill/CrossbowSkill.h"

#include "combat/skill/SegmentEffect.h"
#include "data/SkillSegmentRegistry.h"
#include "engine/scene/Object.h"
#include "world/area/XZSector.h"

BRISKTOR_SKILL_SEGMENT(CrossbowSkill);

void CrossbowSkill::Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
                         const DamageSource& source) const {
  SingleAreaSkillSegmentSO::Fire(sector, damage, targetCamp, source);
  // The scale follows the reach: a range of 10 plays the effect at size 1.
  if (engine::Object* effect = Effect())
    SegmentEffect::PlayAt(*effect, sector.Center + engine::Vec3(0, 1, 0), sector.Dir(),
                          engine::Vec3(0.1f * sector.Range));
}
