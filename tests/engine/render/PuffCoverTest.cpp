/*
 * Checks the estimate of how much of the screen a set of round puffs covers, and of the rectangle
 * that bounds them. Each case places discs by hand in front of a fixed view, so that the expected
 * share follows from simple geometry.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ParticlePass.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// An eye at the origin looking along +z, a square screen 90 degrees across.
engine::ViewSetup SquareView() {
  engine::ViewSetup view;
  view.projection = glm::perspectiveLH_NO(glm::radians(90.f), 1.f, 0.1f, 200.f);
  // With the eye at the origin looking along +z the view matrix is the identity, so the product is
  // the projection alone.
  view.viewProjection = view.projection;
  return view;
}

TEST(PuffCover, CountsOnlyWhatFallsOnTheScreen) {
  // At 10 m the screen is 20 m across: a 2 m disc covers pi / 400 of it.
  constexpr float kDisc = 3.14159265f / 400;
  struct Case {
    const char* what;
    Vec3 at;
    float screens;
    // In screen coordinates from -1 to 1. A minimum above the maximum means that nothing is
    // covered. A disc of radius 1 at 10 m spans 0.1 each way, and the expected bounds are slightly
    // wider.
    Vec2 min, max;
  };
  const Case cases[] = {
      {"in the middle", {0, 0, 10}, kDisc, {-0.108f, -0.108f}, {0.108f, 0.108f}},
      {"half over the right edge", {10, 0, 10}, kDisc / 2, {0.892f, -0.108f}, {1, 0.108f}},
      {"beside the screen", {14, 0, 10}, 0, {1, 1}, {-1, -1}},
      {"round the eye", {0, 0, 0.5f}, 1, {-1, -1}, {1, 1}},
  };
  for (const Case& c : cases) {
    const engine::PuffCover cover = engine::EstimatePuffCover(SquareView(), {c.at}, {Vec2(2)});
    EXPECT_NEAR(cover.screens, c.screens, 1e-4f) << c.what;
    EXPECT_NEAR(cover.min.x, c.min.x, 1e-3f) << c.what;
    EXPECT_NEAR(cover.min.y, c.min.y, 1e-3f) << c.what;
    EXPECT_NEAR(cover.max.x, c.max.x, 1e-3f) << c.what;
    EXPECT_NEAR(cover.max.y, c.max.y, 1e-3f) << c.what;
  }
}

TEST(PuffCover, BoundsEveryDiscAndAddsTheirCover) {
  const engine::PuffCover cover = engine::EstimatePuffCover(
      SquareView(), {{-5, 0, 10}, {5, 4, 10}, {5, 4, 10}}, {Vec2(2), Vec2(2), Vec2(2)});
  EXPECT_NEAR(cover.screens, 3 * 3.14159265f / 400, 1e-4f) << "stacked discs each count";
  // The outer discs sit at x = -5 and 5, half way to the edges at 10 m: 0.5 + 0.108 = 0.608.
  // Likewise 0.4 + 0.108 = 0.508 at the top.
  EXPECT_NEAR(cover.min.x, -0.608f, 1e-3f);
  EXPECT_NEAR(cover.max.x, 0.608f, 1e-3f);
  EXPECT_NEAR(cover.min.y, -0.108f, 1e-3f);
  EXPECT_NEAR(cover.max.y, 0.508f, 1e-3f);
  EXPECT_TRUE(engine::EstimatePuffCover(SquareView(), {}, {}).Empty());
}

}  // namespace
