/*
 * Shows a warning effect over the ground between two points and ignores damage, side and source,
 * as it only announces a hit.
 */
#include "combat/skill/RectWarning.h"

#include "data/SkillSegmentRegistry.h"
#include "engine/core/Math.h"
#include "shell/data/Containers.h"
#include "shell/effects/ParticleContainer.h"

BRISKTOR_SKILL_SEGMENT(RectWarning);

void RectWarning::Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float width, float duration,
                       float /*damage*/, GameConstant::Camp /*targetCamp*/,
                       const DamageSource& /*source*/) const {
  Containers* containers = Containers::Instance();
  ParticleContainer* effects = containers ? containers->GetParticleContainer() : nullptr;
  if (!effects) return;
  const engine::Vec3 along = endPoint - startPoint;
  // The effect is placed by its centre, hence the midpoint: from (0, 0, 0) to (0, 0, 6) it sits at
  // z = 3 with length 6.
  effects->ShowRectangleWarningEffect((startPoint + endPoint) * 0.5f,
                                      engine::LookRotation(along, engine::kUp), width, glm::length(along),
                                      duration);
}
