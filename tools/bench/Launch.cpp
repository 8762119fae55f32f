/*
 * Starts the whole game on an offscreen surface and measures the real time until the splash scene
 * is gone. The platform parts are put together first, the game is built on them, and frames are
 * then simulated and drawn until the splash ends or a minute has passed.
 */
#include <algorithm>

#include "Measure.h"
#include "Measures.h"
#include "app/DesktopDevice.h"
#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "platform/EglOffscreenSurface.h"
#include "platform/Paths.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StorageKey.h"
#include "platform/SystemClock.h"
#include "shell/GameConstant.h"

namespace bench {

// The game as the window runs it, on the real clock and drawing every frame, minus the window.
nlohmann::json Launch(const std::filesystem::path& profile) {
  constexpr int kWidth = 540, kHeight = 1170;
  // Started before anything else, so reading settings and opening the preferences count towards
  // the launch.
  const Stopwatch watch;
  const platform::Paths paths = platform::Paths::Resolve(profile);
  OperatorSettings settings = OperatorSettings::Load(paths.settingsFile);
  std::filesystem::create_directories(paths.profileDir);
  // The device holds plain addresses of these locals, so they are declared before the game and
  // outlive it.
  platform::SystemClock clock;
  platform::SqlitePreferenceStore preferences(paths.PreferencesFile());
  platform::EglOffscreenSurface surface(kWidth, kHeight);
  platform::Platform device;
  device.clock = &clock;
  device.preferences = &preferences;
  device.surface = &surface;
  device.storageKey = platform::StorageKey::Resolve(paths.profileDir, settings.storageKey);
  platform::DeviceFacts facts = platform::DeviceFacts::Read({kWidth, kHeight});
  settings.ApplyTo(facts);
  app::DesktopDevice desktop(paths, std::move(facts));
  desktop.Fill(device);
  engine::ContextOptions options;
  options.screenWidth = kWidth;
  options.screenHeight = kHeight;
  options.audio = false;
  app::Game game(device, options, std::move(settings));
  engine::Renderer& renderer = game.Ctx().GetRenderer();
  int frames = 0;
  double last = watch.Seconds();
  const auto splashShowing = [&] {
    // Before the first frame the splash counts as showing, or the loop could end without starting.
    return frames == 0 || game.Ctx().GetWorld().FindScene(GameConstant::Scene::kSplashScene) != nullptr;
  };
  while (splashShowing() && watch.Seconds() < 60) {
    const double now = watch.Seconds();
    // A frame that took 2 s still advances the game by just 0.1 s.
    game.Frame(static_cast<float>(std::min(now - last, 0.1)));
    last = now;
    renderer.Render(&game.Ctx().GetUi().BuildDrawList());
    ++frames;
  }
  // Read before quitting, so shutdown is not counted.
  const double seconds = watch.Seconds();
  game.Quit();
  return {{"seconds", Round(seconds, 2)}, {"frames", frames}, {"splash_gone", !splashShowing()}};
}

}  // namespace bench
