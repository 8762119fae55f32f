#include "app/Game.h"

#include "app/BackendLink.h"
#include "engine/assets/Assets.h"
#include "platform/HttpTransport.h"
#include "shell/GameConstant.h"

namespace app {

Game::Game(platform::Platform platform, engine::ContextOptions options, OperatorSettings settings) {
  if (!platform.http) {
    backend_ = std::make_unique<BackendLink>(settings, platform.clock, options.seed);
    platform.http = &backend_->Transport();
  }
  context_ = std::make_unique<engine::Context>(platform, std::move(options));
  OperatorSettings::Install(std::move(settings));
}

Game::~Game() = default;

void Game::Launch() {
  launched_ = true;
  context_->GetAssets().LoadScene(GameConstant::Scene::kSplashScene);
  // As a phone does, the device reports one resume once the app has started; the splash scene
  // has just made the lifecycle object that hears it.
  context_->Resume();
}

void Game::Frame(float realDt) {
  if (!launched_) Launch();
  // Answers that arrived resume their tasks within this frame.
  context_->Device().http->Poll();
  context_->Frame(realDt);
}

void Game::EnterBackground() {
  if (inBackground_) return;
  inBackground_ = true;
  context_->Pause();
}

void Game::EnterForeground() {
  if (!inBackground_) return;
  inBackground_ = false;
  context_->Resume();
}

void Game::Quit() {
  EnterBackground();
  context_->Quit();
}

}  // namespace app
