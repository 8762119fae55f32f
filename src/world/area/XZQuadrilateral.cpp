/*
 * Builds a rectangle from a centre and two ground directions, and tests a point by its side of
 * each edge.
 */
#include "world/area/XZQuadrilateral.h"

#include "foundation/utility/MathHelper.h"

namespace {

// The vertical part of the cross product of two ground vectors.
float Cross(engine::Vec3 a, engine::Vec3 b) {
  return a.z * b.x - a.x * b.z;
}

}  // namespace

XZQuadrilateral::XZQuadrilateral(engine::Vec3 center, engine::Vec3 forward, engine::Vec3 right, float width,
                                 float height) {
  // Half extents: height 4 with forward +z gives f = (0, 0, 2).
  const engine::Vec3 f = engine::SafeNormalize(MathHelper::XZProjection(forward)) * height * 0.5f;
  const engine::Vec3 g = engine::SafeNormalize(MathHelper::XZProjection(right)) * width * 0.5f;
  P1 = center - f - g;
  P2 = center + f - g;
  P3 = center + f + g;
  P4 = center - f + g;
}

bool XZQuadrilateral::Contains(engine::Vec3 point) const {
  const float c1 = Cross(P2 - P1, point - P1);
  const float c2 = Cross(P3 - P2, point - P2);
  const float c3 = Cross(P4 - P3, point - P3);
  const float c4 = Cross(P1 - P4, point - P4);
  // The first edge's sign picks the winding that the others must match; with forward +z and right
  // +x, inside is positive.
  if (c1 > 0) return c2 > 0 && c3 > 0 && c4 > 0;
  return c2 < 0 && c3 < 0 && c4 < 0;
}
