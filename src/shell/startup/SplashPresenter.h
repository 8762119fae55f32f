#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class AudioListener;
class SceneLoad;
namespace ui {
class Slider;
}
}  // namespace engine

// The one component of the splash scene: runs the start-up chain, loads the world scene with
// its activation held until the load is ready, then tears the splash scene down.
class SplashPresenter : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;

  // Starts the chain; the error dialog's button calls it again.
  void StartGame();

 private:
  enum class Step { Idle, Loading, Activating, WaitingToTearDown, Done };
  void TearDown();

  engine::Handle<engine::ui::Slider> progressBar;
  engine::Handle<engine::AudioListener> splashAudioListener;

  int64_t awakeTime_ = 0;
  Step step_ = Step::Idle;
  std::shared_ptr<engine::SceneLoad> load_;

  BOOST_DESCRIBE_CLASS(SplashPresenter, (engine::Component), (), (), (progressBar, splashAudioListener))
};
