#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Platform.h"

namespace engine {

class World;
class Log;
class Clock;
class Random;
class Scheduler;
class Input;
class Assets;
class Physics;
class Navigation;
class AnimationSystem;
class UiSystem;
class AudioSystem;
class Renderer;

struct ContextOptions {
  std::filesystem::path contentDir;
  uint64_t seed = 1;
  // Pixel size of the screen the game believes it has (portrait phone by default).
  int screenWidth = 540;
  int screenHeight = 1170;
  float dpi = 320;
  bool audio = true;
};

// One run of the game's engine: every engine-wide service lives here, owned once, so a test
// can quit and launch again in one process. Current() is the running one.
class Context {
 public:
  Context(platform::Platform platform, ContextOptions options);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  static Context& Current();
  static bool HasCurrent();

  const ContextOptions& Options() const { return options_; }
  const platform::Platform& Device() const { return platform_; }

  World& GetWorld() const { return *world_; }
  Log& GetLog() const { return *log_; }
  Clock& GetClock() const { return *clock_; }
  Random& GetRandom() const { return *random_; }
  Scheduler& GetScheduler() const { return *scheduler_; }
  Input& GetInput() const { return *input_; }
  Assets& GetAssets() const { return *assets_; }
  Physics& GetPhysics() const { return *physics_; }
  Navigation& GetNavigation() const { return *navigation_; }
  AnimationSystem& GetAnimation() const { return *animation_; }
  UiSystem& GetUi() const { return *ui_; }
  AudioSystem& GetAudio() const { return *audio_; }
  // Made on first use; needs the platform's surface.
  Renderer& GetRenderer();
  bool HasRenderer() const { return renderer_ != nullptr; }

  // The run's one instance of T, made on first use and destroyed with the context, newest
  // first. Plain singletons of the game live here, so a relaunch starts them fresh.
  template <class T>
  T& Single() {
    const std::type_index key(typeid(T));
    if (auto it = singles_.find(key); it != singles_.end()) return *static_cast<T*>(it->second);
    auto owned = std::make_shared<T>();
    T* raw = owned.get();
    singles_.emplace(key, raw);
    singleOwners_.push_back(std::move(owned));
    return *raw;
  }
  template <class T>
  bool HasSingle() const {
    return singles_.count(std::type_index(typeid(T))) > 0;
  }

  // Runs one frame of `realDt` real seconds. The order is written once, in Frame.cpp.
  void Frame(float realDt);
  // Going to the background and back, and quitting, as a phone reports them.
  void Pause();
  void Resume();
  void Quit();
  // Game code asking to leave (a server prompt's quit button). The app's loop then quits as
  // a closed window does, going to the background first.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  platform::Platform platform_;
  ContextOptions options_;
  Context* previous_ = nullptr;
  std::unique_ptr<Log> log_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Navigation> navigation_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Renderer> renderer_;
  float fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  std::unordered_map<std::type_index, void*> singles_;
  std::vector<std::shared_ptr<void>> singleOwners_;
};

}  // namespace engine
