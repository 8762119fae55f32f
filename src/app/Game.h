#pragma once
#include <memory>

#include "engine/Context.h"
#include "foundation/settings/OperatorSettings.h"

namespace app {

class BackendLink;

// The one place that wires the platform, the engine and the game together for one run.
// The window's loop and the driver both run the game through it.
class Game {
 public:
  // Without a transport in `platform`, the game reaches the backend the settings choose.
  Game(platform::Platform platform, engine::ContextOptions options, OperatorSettings settings = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  engine::Context& Ctx() { return *context_; }
  // The way to the backend the game made from its settings; null when the caller gave one.
  BackendLink* Backend() { return backend_.get(); }
  // The first frame opens the splash scene, so stored values written before it are read.
  void Frame(float realDt);
  void EnterBackground();
  void EnterForeground();
  // Leaves as a phone does: to the background first, so progress is saved.
  void Quit();
  bool InBackground() const { return inBackground_; }

 private:
  void Launch();

  std::unique_ptr<BackendLink> backend_;
  std::unique_ptr<engine::Context> context_;
  bool launched_ = false;
  bool inBackground_ = false;
};

}  // namespace app
