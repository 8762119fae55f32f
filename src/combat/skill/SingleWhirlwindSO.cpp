/*
 * Deals the sector hit, then hangs the asset's whirlwind effect on the player, scales it to the
 * reach and plays it.
 */
#include "combat/skill/SingleWhirlwindSO.h"

#include "combat/skill/SegmentEffect.h"
#include "data/SkillSegmentRegistry.h"
#include "engine/scene/Object.h"
#include "world/area/XZSector.h"

BRISKTOR_SKILL_SEGMENT(SingleWhirlwindSO);

void SingleWhirlwindSO::Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
                             const DamageSource& source) const {
  SingleAreaSkillSegmentSO::Fire(sector, damage, targetCamp, source);
  engine::Object* effect = Effect();
  // The hit has already been dealt, so a missing template or player costs only the effect.
  if (!effect || !SegmentEffect::AttachToPlayer(*effect)) return;
  // The template lies on its back: its local z is up.
  effect->SetLocalScale(engine::Vec3(1.5f * sector.Range, 1.5f * sector.Range, 0.75075f));
  // Attaching does not start the effect, so it is restarted here once it is in place and scaled.
  SegmentEffect::Play(*effect);
}
