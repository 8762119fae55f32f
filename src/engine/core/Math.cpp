/*
 * Builds rotations and transforms in the game's axes and takes rotations apart again, with guards
 * for directions too short to normalize.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Quat Euler(float x, float y, float z) {
  const Quat qx = glm::angleAxis(glm::radians(x), kRight);
  const Quat qy = glm::angleAxis(glm::radians(y), kUp);
  const Quat qz = glm::angleAxis(glm::radians(z), kForward);
  return qy * qx * qz;
}

Vec3 EulerAngles(const Quat& q) {
  // Inverse of Euler(): y * x * z.
  const Mat4 m = glm::mat4_cast(q);
  // In y * x * z the third column is (sin y cos x, -sin x, cos y cos x), which yields x and y.
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // At x = ±90 degrees, y and z turn about the same axis, so z is set to 0 and y takes the whole
    // turn.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float degrees) { return degrees < 0 ? degrees + 360.f : degrees; };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = SafeNormalize(forward);
  if (glm::dot(forward, forward) == 0) return Quat(1, 0, 0, 0);
  Vec3 right = glm::cross(up, forward);
  // Looking straight up or down with the default up leaves no cross product, so +z stands in.
  if (glm::dot(right, right) < 1e-12f) right = glm::cross(kForward, forward);
  right = glm::normalize(right);
  const Vec3 realUp = glm::cross(forward, right);
  glm::mat3 basis(right, realUp, forward);
  return glm::normalize(glm::quat_cast(basis));
}

Vec3 SafeNormalize(Vec3 v) {
  const float len2 = glm::dot(v, v);
  return len2 > 1e-20f ? v / std::sqrt(len2) : Vec3(0);
}

Vec2 SafeNormalize(Vec2 v) {
  const float len2 = glm::dot(v, v);
  return len2 > 1e-20f ? v / std::sqrt(len2) : Vec2(0);
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns applies scale before rotation, along the object's own axes.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1);
  return m;
}

}  // namespace engine
