#pragma once
// Bullet has no handedness of its own: its maths is the same on our left-handed, y-up axes, so
// positions pass through unchanged and only the quaternion layout (w first in glm) differs.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

inline btQuaternion ToBullet(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}

inline Quat FromBullet(const btQuaternion& q) {
  return QuatXYZW(q.x(), q.y(), q.z(), q.w());
}

inline btTransform ToBullet(Vec3 position, const Quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine
