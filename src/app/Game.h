#pragma once
#include <memory>

#include "engine/Context.h"

namespace app {

// The one place that wires the platform, the engine and the game together for one run.
class Game {
 public:
  Game(platform::Platform platform, engine::ContextOptions options);
  ~Game();
  engine::Context& Ctx() { return *context_; }

 private:
  std::unique_ptr<engine::Context> context_;
};

}  // namespace app
