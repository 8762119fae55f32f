/*
 * Shifts the sector forward, then uses the shifted one for both the damage and the impact effect,
 * so the two coincide.
 */
#include "combat/skill/HammerSkill.h"

#include "combat/skill/SegmentEffect.h"
#include "data/SkillSegmentRegistry.h"
#include "engine/scene/Object.h"
#include "world/area/XZSector.h"

namespace {
// The head lands this far ahead of the one who swings it.
constexpr float kReachAhead = 1.8f;
}  // namespace

BRISKTOR_SKILL_SEGMENT(HammerSkill);

void HammerSkill::Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
                       const DamageSource& source) const {
  // Works on a copy, as the caller's sector is const. Centred at the origin and facing +z, it
  // moves to z = 1.8.
  XZSector moved = sector;
  moved.SetCenter(sector.Center + sector.Dir() * kReachAhead);
  SingleAreaSkillSegmentSO::Fire(moved, damage, targetCamp, source);
  if (engine::Object* effect = Effect())
    SegmentEffect::PlayAt(*effect, moved.Center + engine::Vec3(0, 0.05f, 0), sector.Dir(),
                          engine::Vec3(0.8f * sector.Range));
}
