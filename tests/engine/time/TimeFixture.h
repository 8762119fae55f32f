/*
 * Gives time tests a fresh context and helpers that move it forward in fixed steps, so results
 * depend on frame counts and not on the machine's clock.
 */
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/epsilon.hpp>
#include <string>

#include "engine/Context.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace brisktor_test {

// A context with no platform, stepped at 60 frames a second.
class TimeTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  void Frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) ctx.Frame(dt);
  }
  // Counts unscaled time: 0.25 s is 15 frames at any time scale. Rounding keeps a product just
  // below a whole number from losing a frame.
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  void SetTimeScale(float scale) { ctx.GetClock().SetScale(scale); }
  engine::Object& Make(std::string name = "object") { return ctx.GetWorld().Create(std::move(name)); }

  engine::Context ctx{{}, {}};
};

// Compares each component on its own, with a tolerance of 0.001.
MATCHER_P(Near3, expected, "") {
  return glm::all(glm::epsilonEqual(arg, expected, 1e-3f));
}

}  // namespace brisktor_test
