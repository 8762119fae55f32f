#pragma once
#include "engine/core/Math.h"

namespace engine {
class Object;
}

// Geometry on the ground plane (x and z; y is height).
class MathHelper {
 public:
  static float XZDisSqr(const engine::Object& t1, const engine::Object& t2);
  static float XZDisSqr(engine::Vec3 v1, engine::Vec3 v2) {
    const float dx = v1.x - v2.x;
    const float dz = v1.z - v2.z;
    return dx * dx + dz * dz;
  }
  static engine::Vec3 XZProjection(engine::Vec3 vector3) { return {vector3.x, 0, vector3.z}; }
};
