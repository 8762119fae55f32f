/*
 * Leaves the hit to the base segment and then lays one particle effect along the same rectangle,
 * so a missing effect costs only the visuals.
 */
#include "combat/skill/StoneThorn.h"

#include "combat/skill/SegmentEffect.h"
#include "data/SkillSegmentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

BRISKTOR_SKILL_SEGMENT(StoneThorn);

void StoneThorn::Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float width, float duration,
                      float damage, GameConstant::Camp targetCamp, const DamageSource& source) const {
  SingleRectSegmentSO::Fire(startPoint, endPoint, width, duration, damage, targetCamp, source);
  engine::Object* effect = SegmentEffect::Take(particle, pInstance);
  if (!effect) return;
  // The speed is the rectangle's length over 0.1, so a length of 5 gives 50 and longer rectangles
  // get faster thorns.
  if (auto* thorns = effect->GetInChildren<engine::ParticleSystem>(true))
    thorns->startSpeed = engine::ParticleValue(glm::length(endPoint - startPoint) / 0.1f);
  SegmentEffect::PlayAt(*effect, startPoint, endPoint - startPoint, effect->LocalScale());
}
