#pragma once
#include <memory>

#include "app/Game.h"
#include "engine/scene/World.h"
#include "platform/ManualClock.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StorageKey.h"
#include "platform/TempFolder.h"
#include "support/QuestProfile.h"

// The real game on a profile just past the tutorial (the hero at home), run on until the island
// scene plays.
struct PlayingGame {
  PlayingGame() : store(profile / "preferences.sqlite") {
    PreparePastTutorial(store);
    device.clock = &clock;
    device.preferences = &store;
    device.storageKey = platform::StorageKey::Resolve(profile.Path(), "");
    game = std::make_unique<app::Game>(device, engine::ContextOptions{});
    Seconds(2.5f);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) game->Frame(1 / 60.f);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  TempFolder profile;
  platform::ManualClock clock{1709854200000};
  platform::SqlitePreferenceStore store;
  platform::Platform device;
  std::unique_ptr<app::Game> game;
};
