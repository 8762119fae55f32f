/*
 * Deals a sector hit at once by handing the sector to SkillSegmentAction::AreaAction.
 */
#include "combat/skill/SingleAreaSkillSegmentSO.h"

#include "combat/DamageSource.h"
#include "combat/skill/SkillSegmentAction.h"
#include "data/SkillSegmentRegistry.h"
#include "world/area/XZSector.h"

BRISKTOR_SKILL_SEGMENT(SingleAreaSkillSegmentSO);

void SingleAreaSkillSegmentSO::Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
                                    const DamageSource& source) const {
  // The false keeps trees, stones and tall trees out of the candidates.
  SkillSegmentAction::AreaAction(sector, damage, targetCamp, source, false);
}
