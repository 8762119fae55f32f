#pragma once
#include <memory>

#include "engine/Context.h"

namespace app {

// The one place that wires the platform, the engine and the game together for one run.
// The window's loop and the driver both run the game through it.
class Game {
 public:
  Game(platform::Platform platform, engine::ContextOptions options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  engine::Context& Ctx() { return *context_; }
  // The first frame opens the splash scene, so stored values written before it are read.
  void Frame(float realDt);
  void EnterBackground();
  void EnterForeground();
  // Leaves as a phone does: to the background first, so progress is saved.
  void Quit();
  bool InBackground() const { return inBackground_; }

 private:
  void Launch();

  std::unique_ptr<engine::Context> context_;
  bool launched_ = false;
  bool inBackground_ = false;
};

}  // namespace app
