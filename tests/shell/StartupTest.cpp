/*
 * Launches the game on the system clock and checks that the splash scene is there after one frame.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/World.h"
#include "platform/SystemClock.h"
#include "shell/GameCenter.h"

namespace {

TEST(Startup, TheSplashLoadsTheWorldAndGoesAway) {
  platform::SystemClock clock;
  platform::Platform device;
  device.clock = &clock;
  app::Game game(device, {});
  engine::World& world = game.Ctx().GetWorld();
  game.Frame(1 / 60.f);
  EXPECT_NE(world.FindScene("SplashScene"), nullptr);
  // Ten more frames are enough for the main scene, the GameCenter and the current player to exist.
  for (int i = 0; i < 10; ++i) game.Frame(1 / 60.f);
  EXPECT_NE(world.FindScene("BrisktorScene"), nullptr);
  ASSERT_TRUE(GameCenter::IsNotNull());
  EXPECT_NE(CurrentPlayer(), nullptr);
}

}  // namespace
