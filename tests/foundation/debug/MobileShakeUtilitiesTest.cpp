/*
 * Feeds made-up acceleration readings to the shake detector, one frame each, and counts which
 * listeners are called.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/input/Input.h"
#include "foundation/debug/MobileShakeUtilities.h"

namespace {

TEST(MobileShakeUtilities, CallsEachListenerOnceAPerAddingWhenThePhoneJerks) {
  engine::Context ctx({}, {});
  MobileShakeUtilities& shake = *MobileShakeUtilities::Instance();
  int first = 0, second = 0;
  // Owners are told apart by address, so their equal values do not matter.
  const int owner1 = 0, owner2 = 0;
  shake.AddShakeListener(&owner1, [&] { ++first; });
  shake.AddShakeListener(&owner1, [&] { ++first; });
  shake.AddShakeListener(&owner2, [&] { ++second; });
  shake.AddShakeListener(&owner2, nullptr);
  engine::Input& input = ctx.GetInput();
  ctx.Frame(1 / 60.f);
  // Slow tilting stays under the threshold.
  for (int i = 0; i < 30; ++i) {
    input.SetAcceleration({0.02f * i, 0, -1});
    ctx.Frame(1 / 60.f);
  }
  EXPECT_EQ(first + second, 0);
  // The slow tilt ended at 0.58, so this is a sudden jump of 2.42.
  input.SetAcceleration({3, 0, -1});
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);

  // Takes away one of owner1's two listeners, so the next jerk raises first by one, from 2 to 3.
  shake.RemoveShakeListener(&owner1);
  input.SetAcceleration({-3, 0, -1});
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 2);
}

}  // namespace
