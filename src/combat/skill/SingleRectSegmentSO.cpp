/*
 * Builds a flat rectangle from two points and a width, then hits the target side inside it through
 * SkillSegmentAction::AreaAction, leaving resources out.
 */
#include "combat/skill/SingleRectSegmentSO.h"

#include "combat/DamageSource.h"
#include "combat/skill/SkillSegmentAction.h"
#include "data/SkillSegmentRegistry.h"
#include "world/area/XZQuadrilateral.h"

BRISKTOR_SKILL_SEGMENT(SingleRectSegmentSO);

XZQuadrilateral SingleRectSegmentSO::Rectangle(engine::Vec3 startPoint, engine::Vec3 endPoint, float width) {
  const engine::Vec3 s{startPoint.x, 0, startPoint.z};
  const engine::Vec3 e{endPoint.x, 0, endPoint.z};
  const engine::Vec3 along = e - s;
  // Normalising a zero vector would give NaN. When start and end coincide on the ground, the zero
  // direction makes all four corners fall on the start point.
  const engine::Vec3 d = glm::length(along) > 0 ? glm::normalize(along) : engine::Vec3(0);
  const engine::Vec3 cross = glm::cross(d, engine::kUp);
  const engine::Vec3 side = glm::length(cross) > 0 ? glm::normalize(cross) : engine::Vec3(0);
  // Half the width goes to each side: from (0, 0, 0) to (0, 0, 4) with width 2, the long edges lie
  // at x = -1 and x = 1.
  const engine::Vec3 h = side * width * 0.5f;
  const float y = startPoint.y;
  // The corners go round the outline in order; swapping two would make the edges cross.
  return XZQuadrilateral({s.x + h.x, y, s.z + h.z}, {e.x + h.x, y, e.z + h.z}, {e.x - h.x, y, e.z - h.z},
                         {s.x - h.x, y, s.z - h.z});
}

void SingleRectSegmentSO::Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float width,
                               float /*duration*/, float damage, GameConstant::Camp targetCamp,
                               const DamageSource& source) const {
  SkillSegmentAction::AreaAction(Rectangle(startPoint, endPoint, width), damage, targetCamp, source, false);
}
