/*
 * Describes one box in two forms: a Bullet shape for collision and triangles for callers such as
 * navigation.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

BRISKTOR_COMPONENT(BoxCollider);

void BoxCollider::SetSize(Vec3 value) {
  size = value;
  Refresh();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
  // Bullet takes half extents. A negative scale is made positive, and a flat side gets a minimum:
  // size (2, 0, 1) at scale 1 gives (1, 0.005, 0.5).
  return std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size * scale), Vec3(0.01f)) * 0.5f));
}

void BoxCollider::AppendTriangles(std::vector<Vec3>& corners) const {
  AppendBoxTriangles(corners, ShapeMatrix(), size * 0.5f);
}

}  // namespace engine
