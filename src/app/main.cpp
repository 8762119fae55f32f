// The game on a desktop: a portrait window where the mouse is a finger.
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <thread>
#include <variant>

#include "app/DesktopDevice.h"
#include "app/Game.h"
#include "app/LaunchOptions.h"
#include "app/Profile.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "platform/DeviceFacts.h"
#include "platform/Paths.h"
#include "platform/SdlWindow.h"
#include "platform/SystemClock.h"

namespace {

// Only Down and Move are matched by name; whatever other phase the window reports ends the touch
// as Up.
engine::PointerEvent ToEngine(const platform::PointerEvent& e) {
  using Kind = engine::PointerEvent::Kind;
  const Kind kind = e.phase == platform::PointerPhase::Down   ? Kind::Down
                    : e.phase == platform::PointerPhase::Move ? Kind::Move
                                                              : Kind::Up;
  return {kind, e.finger, {e.x, e.y}};
}

int Run(const app::LaunchOptions& options) {
  const platform::Paths paths = platform::Paths::Resolve(
      options.profileDir.empty() ? std::nullopt : std::optional(options.profileDir),
      options.settingsFile.empty() ? std::nullopt : std::optional(options.settingsFile));
  OperatorSettings settings = OperatorSettings::Load(paths.settingsFile);
  // Opened before the window is made, so a second copy on the same profile throws before it shows
  // anything.
  app::Profile profile(paths, settings.storageKey);

  platform::WindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  platform::SdlWindow window(windowOptions);
  platform::SystemClock clock;

  platform::Platform device;
  device.clock = &clock;
  device.preferences = &profile.Preferences();
  device.surface = &window;
  device.storageKey = profile.StorageKey();
  platform::DeviceFacts facts = platform::DeviceFacts::Read({window.PixelWidth(), window.PixelHeight()});
  settings.ApplyTo(facts);
  // Applied after the operator settings, so a language given with --lang is the one left in the
  // facts.
  options.ApplyTo(facts);
  app::DesktopDevice desktop(paths, std::move(facts));
  desktop.Fill(device);
  engine::ContextOptions engineOptions;
  engineOptions.contentDir = options.contentDir;
  // Zero means no seed was chosen, so passing --seed 0 also takes the clock's milliseconds.
  engineOptions.seed = options.seed ? options.seed : static_cast<uint64_t>(clock.UtcMillis());
  engineOptions.screenWidth = window.PixelWidth();
  engineOptions.screenHeight = window.PixelHeight();
  // The settings are moved away here; the storage key and the device facts had to be taken from
  // them earlier.
  app::Game game(device, engineOptions, std::move(settings));
  engine::Renderer& renderer = game.Ctx().GetRenderer();

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  bool running = true;
  while (running) {
    for (const platform::PlatformEvent& event : window.PollEvents()) {
      if (auto* pointer = std::get_if<platform::PointerEvent>(&event)) {
        game.Ctx().GetInput().Queue(ToEngine(*pointer));
      } else if (auto* life = std::get_if<platform::LifecycleEvent>(&event)) {
        if (*life == platform::LifecycleEvent::Background) game.EnterBackground();
        if (*life == platform::LifecycleEvent::Foreground) game.EnterForeground();
        // Only marks the end: the remaining events of this batch are still handled, and the check
        // after the loop leaves before another frame runs.
        if (*life == platform::LifecycleEvent::Quit) running = false;
      }
    }
    if (!running || game.Ctx().QuitRequested()) break;
    const auto now = Clock::now();
    // A long stall (a debugger, a slow disk) must not become one giant step.
    const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
    // Updated in the background too, so time spent there is not added to the first frame after the
    // return. With the cap above, a 2 s stall counts as 0.1 s.
    last = now;
    if (game.InBackground()) {
      // No game frame or drawing happens here, only event polling about 20 times a second until
      // the foreground event comes.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    game.Frame(dt);
    renderer.Render(&game.Ctx().GetUi().BuildDrawList());
  }
  game.Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Keeps freed memory in the process; without it a 10 ms frame often takes 28.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  app::LaunchOptions options;
  CLI::App cli{"Brisktor: a floating island to chop, build and defend."};
  options.AddTo(cli);
  // The macro returns from main with CLI11's exit code on a bad option and also after --help, so
  // Run sees only parsed options.
  CLI11_PARSE(cli, argc, argv);
  try {
    // Handlers are tried in order; with ProfileInUse first, a profile in use ends with its own
    // exit code and not the general 1.
    return Run(options);
  } catch (const platform::ProfileInUse& e) {
    std::fprintf(stderr, "brisktor: %s\n", e.what());
    return platform::ProfileLock::kInUseExitCode;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brisktor: %s\n", e.what());
    return 1;
  }
}
