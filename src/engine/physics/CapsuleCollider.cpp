/*
 * Turns a radius and a full height into Bullet's capsule, rebuilding the attached shape whenever
 * either changes.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

BRISKTOR_COMPONENT(CapsuleCollider);

void CapsuleCollider::SetRadius(float value) {
  radius = value;
  Refresh();
}

void CapsuleCollider::SetHeight(float value) {
  height = value;
  Refresh();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
  const float r = std::max(0.01f, radius * std::max(std::abs(scale.x), std::abs(scale.z)));
  const float h = height * std::abs(scale.y);
  // Bullet wants the distance between the cap centres: height 2 with radius 0.5 gives 1, and
  // height 0.8 gives 0, a sphere.
  return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2 * r));
}

void CapsuleCollider::AppendTriangles(std::vector<Vec3>& corners) const {
  AppendPrismTriangles(corners, ShapeMatrix(), radius, std::max(height * 0.5f, radius));
}

}  // namespace engine
