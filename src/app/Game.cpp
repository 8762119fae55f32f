#include "app/Game.h"

namespace app {

Game::Game(platform::Platform platform, engine::ContextOptions options)
    : context_(std::make_unique<engine::Context>(platform, std::move(options))) {}

Game::~Game() = default;

}  // namespace app
