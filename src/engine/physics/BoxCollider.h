/*
 * A box collider, one unit wide on each axis at first, that hands its shape and surface triangles
 * to the attachment logic in Collider.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec3 Size() const { return size; }
  void SetSize(Vec3 value);
  void AppendTriangles(std::vector<Vec3>& corners) const override;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

 private:
  Vec3 size{1};

  BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (), (), (size))
};

}  // namespace engine
