#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An upright capsule: `height` from the bottom of its lower cap to the top of its upper one.
class CapsuleCollider : public Collider {
 public:
  float Radius() const { return radius; }
  float Height() const { return height; }
  void SetRadius(float value);
  void SetHeight(float value);
  void AppendTriangles(std::vector<Vec3>& corners) const override;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

 private:
  float radius = 0.5f;
  float height = 2;

  BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (), (), (radius, height))
};

}  // namespace engine
