/*
 * Runs the whole game on a manual clock with stored ids and a transport that refuses each request,
 * and expects the splash to give way to the world scene.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/scene/World.h"
#include "platform/LocalHttpTransport.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "services/identity/UDIDManager.h"

namespace {

// Once the backend has issued the ids, a launch needs no network at all.
TEST(OfflineStart, WithStoredIdsTheGameReachesTheWorldWhileEveryRequestIsRefused) {
  platform::LocalHttpTransport offline([](const platform::HttpRequest&) {
    platform::HttpResponse response;
    response.kind = platform::HttpResultKind::ConnectionFailed;
    return response;
  });
  platform::ManualClock clock(1'767'225'600'000);
  platform::MemoryPreferenceStore preferences;
  // Both ids are stored before the game is built, so they are there when start-up looks for them.
  preferences.SetString(UDIDManager::Keys::UDID_KEY, "d-1");
  preferences.SetString(UDIDManager::Keys::AUID_KEY, "a-1");
  platform::Platform device;
  device.clock = &clock;
  device.preferences = &preferences;
  device.http = &offline;
  app::Game game(device, {});
  engine::World& world = game.Ctx().GetWorld();
  // Both conditions are needed, as the new scene may exist while the splash is still present.
  const auto started = [&world] {
    return world.FindScene("BrisktorScene") && !world.FindScene("SplashScene");
  };
  // At most 600 frames of 16 ms, or 9.6 s on the manual clock; a start-up that hangs therefore
  // fails the checks below instead of looping forever.
  for (int frame = 0; frame < 600 && !started(); ++frame) {
    clock.Advance(std::chrono::milliseconds(16));
    game.Frame(1 / 60.f);
  }
  EXPECT_NE(world.FindScene("BrisktorScene"), nullptr);
  EXPECT_EQ(world.FindScene("SplashScene"), nullptr);
  EXPECT_TRUE(UDIDManager::Instance().IsReady());
}

}  // namespace
