/*
 * Adds controllers with different scales and reads the resulting speed from the engine's clock.
 * Adding and removing take effect at once, while a change in a controller's validity is noticed in
 * Update().
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/time/Clock.h"
#include "foundation/ITimeControllable.h"
#include "foundation/TimeManager.h"

namespace {

struct Controller : ITimeControllable {
  float scale;
  bool valid = true;
  explicit Controller(float s) : scale(s) {}
  bool IsValid() override { return valid; }
  float GetTimeScale() override { return scale; }
};

TEST(TimeManager, TheSmallestValidScaleWinsAndNeverExceedsOne) {
  engine::Context ctx({}, {});
  TimeManager manager;
  Controller slow(0.3f), stop(0), fast(2);
  manager.AddTimeController(&fast);
  // The controller asks for 2, but the clock stays at 1.
  EXPECT_EQ(ctx.GetClock().Scale(), 1);
  manager.AddTimeController(&slow);
  manager.AddTimeController(&stop);
  manager.AddTimeController(&stop);
  EXPECT_EQ(ctx.GetClock().Scale(), 0);
  stop.valid = false;
  manager.Update();
  EXPECT_FLOAT_EQ(ctx.GetClock().Scale(), 0.3f);
  stop.valid = true;
  manager.Update();  // dropped for good once invalid
  EXPECT_FLOAT_EQ(ctx.GetClock().Scale(), 0.3f);
  // With slow gone, fast alone is left and is again held to 1.
  manager.RemoveTimeController(&slow);
  EXPECT_EQ(ctx.GetClock().Scale(), 1);
}

}  // namespace
