/*
 * Builds the Bullet sphere and the navigation triangles from the same radius.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

BRISKTOR_COMPONENT(SphereCollider);

namespace {

float Largest(Vec3 v) {
  v = glm::abs(v);
  return std::max({v.x, v.y, v.z});
}

}  // namespace

void SphereCollider::SetRadius(float value) {
  radius = value;
  Refresh();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
  // A Bullet sphere has one radius, so the largest axis wins: 0.5 at scale (1, -3, 2) gives 1.5.
  // The floor keeps a zero scale from collapsing it.
  return std::make_unique<btSphereShape>(std::max(0.01f, radius * Largest(scale)));
}

void SphereCollider::AppendTriangles(std::vector<Vec3>& corners) const {
  AppendPrismTriangles(corners, ShapeMatrix(), radius, radius);
}

}  // namespace engine
