/*
 * Checks that the camera's mapping from world to screen and back is consistent, and that its view
 * volume keeps or drops the right spheres. The first test projects points and casts a ray back
 * through the same pixel, once for each projection. The second builds a frustum from the camera's
 * matrix and tries spheres inside, outside and across its planes, then spheres swept along a
 * direction as a shadow would be.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/scene/World.h"

namespace {

using engine::Camera;
using engine::Vec3;

engine::ContextOptions Screen() {
  engine::ContextOptions options;
  options.screenWidth = 540;
  options.screenHeight = 1170;
  return options;
}

TEST(Camera, ScreenPointsAndRaysAgree) {
  for (auto projection : {engine::CameraProjection::Perspective, engine::CameraProjection::Orthographic}) {
    engine::Context context({}, Screen());
    engine::Object& o = context.GetWorld().Create("Camera");
    o.SetPosition({3, 10, -12});
    o.LookAt({0, 0, 0});
    auto& camera = o.Add<Camera>();
    camera.projection = projection;

    const Vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
    // The camera looks straight at the origin, so it lands in the middle of the screen: 540 / 2
    // and 1170 / 2.
    EXPECT_NEAR(centre.x, 270, 0.5f);
    EXPECT_NEAR(centre.y, 585, 0.5f);
    // The third component is depth in world units, here sqrt(9 + 100 + 144), about 15.9.
    EXPECT_NEAR(centre.z, glm::length(Vec3(3, 10, -12)), 1e-3f);
    // +x is to the right on screen and +y up, in our left-handed world.
    EXPECT_GT(camera.WorldToScreenPoint(o.Right()).x, centre.x);
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 0}).y, centre.y);

    const Vec3 target{1.5f, 0.5f, 2};
    const Vec3 pixel = camera.WorldToScreenPoint(target);
    Vec3 origin, direction;
    camera.ScreenPointToRay({pixel.x, pixel.y}, origin, direction);
    const Vec3 toTarget = target - origin;
    // Removing the part along the ray leaves the target's distance from it. This holds only if
    // direction has unit length, which is therefore tested too.
    EXPECT_LT(glm::length(toTarget - direction * glm::dot(toTarget, direction)), 1e-3f);
  }
}

TEST(Frustum, CullsSpheresAndKeepsShadowsThatReachIn) {
  engine::Context context({}, Screen());
  engine::Object& o = context.GetWorld().Create("Camera");
  auto& camera = o.Add<Camera>();
  // The camera was never moved, so it sits at the world's origin looking along +z.
  const engine::Frustum frustum(camera.ViewProjection(0.5f));
  EXPECT_TRUE(frustum.Intersects({{0, 0, 10}, 0.5f}));
  EXPECT_FALSE(frustum.Intersects({{0, 0, -2}, 0.5f})) << "behind";
  EXPECT_FALSE(frustum.Intersects({{0, 0, 500}, 0.5f})) << "past the far plane";
  EXPECT_TRUE(frustum.Intersects({{0, 0, -2}, 2.5f})) << "overlapping the near plane";
  const engine::Sphere aside{{0, 20, 10}, 0.5f};
  EXPECT_FALSE(frustum.Intersects(aside));
  EXPECT_TRUE(frustum.IntersectsSwept(aside, {0, -1, 0}, 30)) << "its shadow falls into view";
  // A sweep of 5 m only brings the sphere down to y = 15, still above the view.
  EXPECT_FALSE(frustum.IntersectsSwept(aside, {0, -1, 0}, 5)) << "its shadow stops short";
  EXPECT_FALSE(frustum.IntersectsSwept(aside, {0, 1, 0}, 30)) << "its shadow falls away";
}

}  // namespace
