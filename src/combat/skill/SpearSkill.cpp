/*
 * Deals the sector hit first, then plays the asset's effect at the sector's centre, turned along
 * its direction.
 */
#include "combat/skill/SpearSkill.h"

#include "combat/skill/SegmentEffect.h"
#include "data/SkillSegmentRegistry.h"
#include "engine/scene/Object.h"
#include "world/area/XZSector.h"

BRISKTOR_SKILL_SEGMENT(SpearSkill);

void SpearSkill::Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
                      const DamageSource& source) const {
  SingleAreaSkillSegmentSO::Fire(sector, damage, targetCamp, source);
  // Without a template only the hit happens. The scale follows the reach: a Range of 5 gives 0.2 *
  // 5 = 1.
  if (engine::Object* effect = Effect())
    SegmentEffect::PlayAt(*effect, sector.Center, sector.Dir(), engine::Vec3(0.2f * sector.Range));
}
