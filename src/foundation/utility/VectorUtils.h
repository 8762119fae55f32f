#pragma once
#include <cmath>

#include "engine/core/Math.h"
#include "foundation/utility/MathHelper.h"

class VectorUtils {
 public:
  // The distance on the ground plane.
  static float Vector2DDistance(engine::Vec3 v1, engine::Vec3 v2) {
    return std::sqrt(MathHelper::XZDisSqr(v1, v2));
  }
  // The ground direction of a heading: 0 degrees along +z, 90 along +x.
  static engine::Vec3 DirFromAngle(float angleInDegrees) {
    const float a = angleInDegrees * 0.017453292f;
    return {std::sin(a), 0, std::cos(a)};
  }
};
