/*
 * Enrolls the camera in the render rosters while it is enabled, and converts between world space
 * and the pixels of its viewport. WorldToScreenPoint() takes a point forward through View() and
 * Projection(), and ScreenPointToRay() goes back through the inverse of their product.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RenderRosters.h"
#include "engine/scene/Object.h"

namespace engine {

BRISKTOR_COMPONENT(Camera);

void Camera::OnEnable() {
  RenderRosters::Enroll(*this, true);
}

void Camera::OnDisable() {
  RenderRosters::Enroll(*this, false);
}

Mat4 Camera::View() const {
  const Object& o = GetObject();
  // The object's scale is left out, so it cannot stretch the picture or the depths measured in
  // view space.
  return glm::inverse(Compose(o.Position(), o.Rotation(), Vec3(1)));
}

Mat4 Camera::Projection(float aspect) const {
  return Projection(aspect, farClip);
}

Mat4 Camera::Projection(float aspect, float far) const {
  // The left-handed projections keep our +z forward and flip nothing on screen.
  if (projection == CameraProjection::Orthographic) {
    const float h = orthographicSize;
    // A size of 10 at aspect 1.5 shows 30 by 20 units.
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearClip, far);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, far);
}

Vec4 Camera::ScreenViewport() const {
  const ContextOptions& options = Ctx().Options();
  const float w = static_cast<float>(options.screenWidth), h = static_cast<float>(options.screenHeight);
  return {viewport.x * w, viewport.y * h, viewport.z * w, viewport.w * h};
}

float Camera::ScreenAspect() const {
  const Vec4 v = ScreenViewport();
  return v.w > 0 ? v.z / v.w : 1.f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec4 v = ScreenViewport();
  const Vec4 eye = View() * Vec4(world, 1);
  const Vec4 clip = Projection(v.z / v.w) * eye;
  // Where w is 0 there is nothing to divide by, and the point falls on the viewport's centre.
  // Behind a perspective camera w is negative and x and y come out mirrored, so callers need the
  // sign of z.
  const Vec2 ndc = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
  return {v.x + (ndc.x * 0.5f + 0.5f) * v.z, v.y + (ndc.y * 0.5f + 0.5f) * v.w, eye.z};
}

void Camera::ScreenPointToRay(Vec2 pixel, Vec3& origin, Vec3& direction) const {
  const Vec4 v = ScreenViewport();
  const Vec2 ndc((pixel.x - v.x) / v.z * 2 - 1, (pixel.y - v.y) / v.w * 2 - 1);
  const Mat4 inverse = glm::inverse(ViewProjection(v.z / v.w));
  // In GL clip space -1 is the near plane and 1 the far one.
  Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
  Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
  origin = Vec3(nearPoint) / nearPoint.w;
  direction = SafeNormalize(Vec3(farPoint) / farPoint.w - origin);
}

}  // namespace engine
