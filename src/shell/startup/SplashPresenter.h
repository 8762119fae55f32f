#pragma once
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/time/Task.h"

namespace engine {
class AudioListener;
class SceneLoad;
namespace ui {
class Slider;
}
}  // namespace engine

// The one component of the splash scene: starts the platform services, runs the start-up
// chain, loads the world scene with its activation held until the load is ready, then tears
// the splash scene down. A failing step shows the error dialog, whose button runs it again.
class SplashPresenter : public engine::Component {
 public:
  struct Keys {
    static constexpr const char* AF_LAUNCHER_TIME = "QK.VW.SPL_P.AFLT";
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;

  // Starts the chain without waiting for it; the error dialog's button calls it again.
  void StartGame();
  // The stored first-launch time in seconds since the epoch, or -1.
  static float FirstLaunchTime();

 private:
  enum class Step { Idle, Loading, Activating, WaitingToTearDown, Done };

  engine::Task<void> RunChain();
  engine::Task<void> TryShowMainListAsync();
  void ShowRetryPanel(std::exception_ptr exception);
  void ShowErrorDialog(std::exception_ptr exception);
  // Starts the world-scene load; the update steps it and then tears the splash down.
  void LoadBrisktor();
  void DelayToDestroySplashScene();
  void TearDown();
  static void RecordFirstLaunch();

  engine::Handle<engine::ui::Slider> progressBar;
  engine::Handle<engine::AudioListener> splashAudioListener;

  int64_t awakeTime_ = 0;
  Step step_ = Step::Idle;
  std::shared_ptr<engine::SceneLoad> load_;
  // The chain awaiting the world scene; resumed by the update once the teardown has run.
  std::shared_ptr<bool> loaded_;

  BOOST_DESCRIBE_CLASS(SplashPresenter, (engine::Component), (), (), (progressBar, splashAudioListener))
};
