#pragma once
#include "engine/core/Math.h"

namespace engine {

struct Sphere {
  Vec3 center{0};
  float radius = 0;
};

// The six planes of a view-projection (GL clip space), for culling bounding spheres.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool Intersects(const Sphere& sphere) const;
  // Whether the sphere, dragged `length` along `direction`, passes through: a shadow caster
  // outside the view still matters when its shadow falls into it.
  bool IntersectsSwept(const Sphere& sphere, Vec3 direction, float length) const;

 private:
  Vec4 planes_[6];
};

// A sphere around a mesh's local bounds moved into the world by `transform`.
Sphere TransformSphere(const Sphere& local, const Mat4& transform);

}  // namespace engine
