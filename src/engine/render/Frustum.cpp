/*
 * Culls bounding spheres against six inward-facing planes: a sphere is out once it lies wholly
 * behind one of them, so a few just outside a corner may still pass.
 */
#include "engine/render/Frustum.h"

#include <algorithm>
#include <cmath>

namespace engine {

Frustum::Frustum(const Mat4& m) {
  // glm indexes by column first, so a row is gathered across four columns.
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  const Vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  // Unit normals turn the dot products into distances that compare with a radius.
  for (int i = 0; i < 6; ++i) planes_[i] = planes[i] / glm::length(Vec3(planes[i]));
}

bool Frustum::Intersects(const Sphere& sphere) const {
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), sphere.center) + p.w < -sphere.radius) return false;
  return true;
}

bool Frustum::IntersectsSwept(const Sphere& sphere, Vec3 direction, float length) const {
  const Vec3 end = sphere.center + direction * length;
  // Behind the same plane at both ends means behind it all the way between.
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), sphere.center) + p.w < -sphere.radius &&
        glm::dot(Vec3(p), end) + p.w < -sphere.radius)
      return false;
  return true;
}

Sphere TransformSphere(const Sphere& local, const Mat4& transform) {
  // The longest axis sets the radius: scales 1, 2 and 3 triple it.
  const float scale2 = std::max({glm::dot(Vec3(transform[0]), Vec3(transform[0])),
                                 glm::dot(Vec3(transform[1]), Vec3(transform[1])),
                                 glm::dot(Vec3(transform[2]), Vec3(transform[2]))});
  return {Vec3(transform * Vec4(local.center, 1)), local.radius * std::sqrt(scale2)};
}

}  // namespace engine
