#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/LaunchOptions.h"
#include "engine/core/Math.h"

namespace app {
class Game;
class DesktopDevice;
class Profile;
}  // namespace app
namespace platform {
class ManualClock;
class SqlitePreferenceStore;
}  // namespace platform

namespace drive {

class LazyOffscreenSurface;

// Runs the real game from its splash scene on a virtual clock, with no display, drawing only
// for shots. Each command line gets one JSON answer.
class Driver {
 public:
  explicit Driver(app::LaunchOptions options);
  ~Driver();

  nlohmann::json Execute(std::string_view line);
  bool Finished() const { return finished_; }
  bool AnyFailed() const { return anyFailed_; }
  // Game seconds played since launch, at 60 frames a second.
  double Seconds() const;

  // Frames of 1/60 s; the device clock moves with them.
  void RunFrames(int64_t frames);
  app::Game& GetGame() { return *game_; }
  // Hears the wall-clock milliseconds each frame of the game took, however it was driven.
  void SetFrameTimer(std::function<void(double ms)> timer) { frameTimer_ = std::move(timer); }

 private:
  void Launch();
  void Relaunch();
  nlohmann::json Dispatch(const std::string& verb, std::istringstream& args);
  nlohmann::json Wait(std::istringstream& args);
  nlohmann::json Stick(std::istringstream& args);
  nlohmann::json Tap(std::istringstream& args);
  nlohmann::json Drag(std::istringstream& args);
  nlohmann::json Ui();
  nlohmann::json Shot(std::istringstream& args);
  nlohmann::json Background(std::istringstream& args);
  nlohmann::json Clock(std::istringstream& args);
  nlohmann::json Pref(std::istringstream& args);
  nlohmann::json Teleport(std::istringstream& args);
  nlohmann::json Give(std::istringstream& args);
  nlohmann::json Play(std::istringstream& args);
  void TapAt(float x, float y);
  void HoldStick(float x, float y, int64_t frames);
  // The centre of the tappable widget "Name" or "Parent/Name", in touch coordinates.
  std::optional<engine::Vec2> WidgetCentre(std::string_view path);
  void SyncDeviceClock();

  app::LaunchOptions options_;
  std::unique_ptr<platform::ManualClock> clock_;
  std::unique_ptr<app::Profile> profile_;
  platform::SqlitePreferenceStore* preferences_ = nullptr;
  std::unique_ptr<LazyOffscreenSurface> surface_;
  std::unique_ptr<app::DesktopDevice> desktop_;
  std::unique_ptr<app::Game> game_;
  int64_t frames_ = 0;
  int64_t startMillis_ = 0;
  bool finished_ = false;
  bool anyFailed_ = false;
  // Errors logged by the launches before this one.
  std::vector<std::string> earlierErrors_;
  std::function<void(double)> frameTimer_;
};

}  // namespace drive
