#pragma once
// The game's coordinates: left-handed, y up, +z away from the camera, +x to the right.
// Quaternions are x y z w and angles are degrees; only the renderer and physics convert.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

// Rotation of Euler angles in degrees, applied z first, then x, then y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 degrees) {
  return Euler(degrees.x, degrees.y, degrees.z);
}
Vec3 EulerAngles(const Quat& q);

// Quaternion from the x y z w order used in data.
inline Quat QuatXYZW(float x, float y, float z, float w) {
  return Quat(w, x, y, z);
}

// Rotation that turns +z to face `forward` with `up` kept as near vertical as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// A zero vector stays zero instead of turning into NaN.
Vec3 SafeNormalize(Vec3 v);
Vec2 SafeNormalize(Vec2 v);

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace engine
