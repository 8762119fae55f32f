#include "world/area/XZSector.h"

#include <cmath>
#include <numbers>

#include "foundation/utility/MathHelper.h"

namespace {

float Cross(engine::Vec3 a, engine::Vec3 b) {
  return a.z * b.x - a.x * b.z;
}

// Turns a ground vector about the vertical axis; positive degrees take +z towards +x. The sine
// and cosine are taken in double and rounded once, so at 45 degrees they are the same float
// and a point on the diagonal lies exactly on the edge.
engine::Vec3 Turn(engine::Vec3 v, float degrees) {
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const float s = static_cast<float>(std::sin(radians));
  const float c = static_cast<float>(std::cos(radians));
  return {v.x * c + v.z * s, 0, v.z * c - v.x * s};
}

}  // namespace

XZSector::XZSector(engine::Vec3 center, engine::Vec3 dir, float angle, float range)
    : Center(center), Angle(angle), Range(range) {
  SetDir(dir);
}

void XZSector::SetDir(engine::Vec3 dir) {
  xz_dir = MathHelper::XZProjection(dir);
  xz_left = Turn(xz_dir, -Angle / 2);
  xz_right = Turn(xz_dir, Angle / 2);
}

bool XZSector::Contains(engine::Vec3 point) const {
  if (MathHelper::XZDisSqr(Center, point) > Range * Range) return false;
  if (Angle >= 360) return true;
  const engine::Vec3 v = MathHelper::XZProjection(point - Center);
  const float a = Cross(v, xz_left);
  const float b = Cross(xz_right, v);
  if (Angle <= 180) return a < 0 && b < 0;
  return a < 0 || b < 0;
}
