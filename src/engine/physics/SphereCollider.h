/*
 * A collider shaped as a sphere, its radius kept unscaled; MakeShape is handed the scale when the
 * Bullet shape is built.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value);
  void AppendTriangles(std::vector<Vec3>& corners) const override;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

 private:
  float radius = 0.5f;

  BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (), (), (radius))
};

}  // namespace engine
