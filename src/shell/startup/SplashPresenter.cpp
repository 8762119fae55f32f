#include "shell/startup/SplashPresenter.h"

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoad.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/World.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"
#include "engine/ui/Slider.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/quality/GamingPerformanceHelper.h"
#include "foundation/quality/QualityManager.h"
#include "foundation/settings/SettingManager.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/sound/SoundPresenter.h"
#include "platform/DeviceClock.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/lifecycle/AppStatusPresenter.h"
#include "shell/prompt/PromptManager.h"

BRISKTOR_COMPONENT(SplashPresenter);

namespace {
// The splash stays at least this long after it woke, by the device clock.
constexpr int64_t kMinimumSplashMillis = 1500;
}  // namespace

void SplashPresenter::OnCreate() {
  const platform::DeviceClock* clock = Ctx().Device().clock;
  awakeTime_ = clock ? clock->UtcMillis() : 0;
  // From here on pause, resume, focus and quit reach the game.
  AppStatusPresenter::Instance();
}

void SplashPresenter::OnStart() {
  StartGame();
  // The bar is for the eye only: it neither waits for nor shows the chain.
  engine::ui::Slider* bar = progressBar.Get();
  if (!bar) return;
  bar->SetValue(0);
  engine::To([bar = progressBar] { return bar ? bar->value : 1.f; },
             [bar = progressBar](float v) {
               if (bar) bar->SetValue(v);
             },
             1.f, 2.f)
      .BoundTo(*this);
}

void SplashPresenter::StartGame() {
  LocalizationManager::Instance()->LoadLocalizedText();
  SoundPresenter::Instance()->Init();
  SEPlayer::Instance()->LoadAudioClip();
  SEPlayer::Instance()->SetMute(!SettingManager::IsSoundEffectOpen());
  GameCenter* root = GameCenter::Instance();
  if (root) root->Init();
  engine::World& world = Ctx().GetWorld();
  // A retry after a failure in the teardown must not load the world a second time.
  if (world.FindScene(GameConstant::Scene::kBrisktorScene)) {
    step_ = Step::WaitingToTearDown;
    return;
  }
  load_ = Ctx().GetAssets().LoadSceneAsync(GameConstant::Scene::kBrisktorScene);
  load_->allowSceneActivation = false;
  step_ = Step::Loading;
}

void SplashPresenter::OnUpdate(float) {
  switch (step_) {
    case Step::Loading:
      if (load_->Progress() >= 0.9f) {
        // The world scene brings its own listener.
        if (engine::AudioListener* listener = splashAudioListener.Get()) listener->SetEnabled(false);
        load_->allowSceneActivation = true;
        step_ = Step::Activating;
      }
      break;
    case Step::Activating:
      if (load_->IsDone()) {
        Ctx().GetWorld().SetActiveScene(*load_->LoadedScene());
        step_ = Step::WaitingToTearDown;
      }
      break;
    case Step::WaitingToTearDown: {
      const platform::DeviceClock* clock = Ctx().Device().clock;
      const int64_t now = clock ? clock->UtcMillis() : awakeTime_ + kMinimumSplashMillis;
      if (now - awakeTime_ >= kMinimumSplashMillis) TearDown();
      break;
    }
    default:
      break;
  }
}

void SplashPresenter::TearDown() {
  step_ = Step::Done;
  QualityManager::Instance().AutoApply();
  GamingPerformanceHelper::Instance()->TryChangeGamingStatus(GamingPerformanceHelper::GamingStatus::Normal,
                                                             "");
  GamingPerformanceHelper::Instance()->SetNeedPauseCalculate(false);
  engine::World& world = Ctx().GetWorld();
  if (engine::Scene* splash = world.FindScene(GameConstant::Scene::kSplashScene)) world.UnloadScene(*splash);
  // Unbound: the splash is gone by then.
  engine::After(1).Do([] { PromptManager::Instance()->VerifyAppAvailable(); });
}
