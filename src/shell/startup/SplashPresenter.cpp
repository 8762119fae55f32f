/*
 * Start-up runs in two halves that meet through step_ and loaded_. A coroutine chain brings the
 * services up in order, requests the world scene and then sleeps on the loaded_ flag. OnUpdate
 * moves step_ from loading through activation to teardown, and the teardown raises the flag that
 * lets the chain finish. A failure in the chain leads, after a delay, to an error dialog whose
 * retry starts the chain from its first step, so those steps must bear being run again.
 */
#include "shell/startup/SplashPresenter.h"

#include <chrono>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoad.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"
#include "engine/time/Wait.h"
#include "engine/ui/Slider.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/Exceptions.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/network/TimeCorrectionManager.h"
#include "foundation/quality/GamingPerformanceHelper.h"
#include "foundation/quality/QualityManager.h"
#include "foundation/settings/SettingManager.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/sound/SoundPresenter.h"
#include "platform/DeviceClock.h"
#include "platform/DeviceFacts.h"
#include "platform/PreferenceStore.h"
#include "services/ab/ABManager.h"
#include "services/ads/ADConfigManager.h"
#include "services/ads/ADManager.h"
#include "services/analytics/Tracker.h"
#include "services/config/AppConfigManager.h"
#include "services/identity/UDIDManager.h"
#include "services/notification/PushNotificationManager.h"
#include "services/push/PushManager.h"
#include "services/sdk/CrashlyticsHelper.h"
#include "services/sdk/FirebaseHelper.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/ErrorDialog.h"
#include "shell/helper/GameHelper.h"
#include "shell/lifecycle/AppStatusPresenter.h"
#include "shell/lifecycle/SaveNoticePresenter.h"
#include "shell/prompt/PromptManager.h"

BRISKTOR_COMPONENT(SplashPresenter);

namespace {

// The splash stays at least this long after it woke, by the device clock.
constexpr int64_t kMinimumSplashMillis = 1500;
constexpr int kFirstRunConfigTimeoutSeconds = 10;
constexpr double kSecondsPerDay = 86400;

int64_t NowMillis() {
  const platform::DeviceClock* clock = engine::Context::Current().Device().clock;
  return clock ? clock->UtcMillis() : 0;
}

// Without device facts the network counts as reachable, so ShowErrorDialog presents the failure
// itself instead of the no-network message.
bool HasNetwork() {
  const platform::DeviceFacts* facts = engine::Context::Current().Device().facts;
  return !facts || facts->networkReachable;
}

}  // namespace

void SplashPresenter::OnCreate() {
  awakeTime_ = NowMillis();
  // The services that must exist before anything else.
  FirebaseHelper::Init();
  CrashlyticsHelper::Init();
  ABManager::Init();
  PushManager::Instance()->TryInit();
  PushNotificationManager::JudgeNeedRequestNotification();
  // From here on pause, resume, focus and quit reach the game.
  AppStatusPresenter::Instance();
  SaveNoticePresenter::Instance();
}

void SplashPresenter::OnStart() {
  // Started before the bar is looked up, so a splash without a slider still loads the game.
  StartGame();
  // The bar is for the eye only: it neither waits for nor shows the chain.
  engine::ui::Slider* bar = progressBar.Get();
  if (!bar) return;
  bar->SetValue(0);
  // Both lambdas hold a handle, because the slider may be destroyed within the two seconds; the
  // getter then returns the target, 1.
  engine::To([bar = progressBar] { return bar ? bar->value : 1.f; },
             [bar = progressBar](float v) {
               if (bar) bar->SetValue(v);
             },
             1.f, 2.f)
      .BoundTo(*this);
}

void SplashPresenter::StartGame() {
  RunChain();
}

engine::Task<void> SplashPresenter::RunChain() {
  // The chain catches its own failures; this is the second net.
  std::exception_ptr escaped;
  try {
    engine::Task<void> chain = TryShowMainListAsync();
    co_await chain;
  } catch (const engine::TaskCancelled&) {
    // Cancellation is passed on: it is not a failed start-up and must not open the error dialog.
    throw;
  } catch (const std::exception& error) {
    engine::LogError("start-up failed: {}", error.what());
    escaped = std::current_exception();
  }
  if (escaped) ShowRetryPanel(escaped);
}

engine::Task<void> SplashPresenter::TryShowMainListAsync() {
  std::exception_ptr failure;
  try {
    LocalizationManager::Instance()->LoadLocalizedText();
    Tracker::SetupLogger();
    UDIDManager& identity = UDIDManager::Instance();
    // On a retry the identity may already be there, and the fetch is skipped. The customer id set
    // below needs it either way.
    if (!identity.IsReady()) {
      engine::Task<void> fetch = identity.TryFetchAsync(0);
      co_await fetch;
    }
    PushManager::Instance()->ReportPushAuthStatus();
    Tracker::SetAFCustomerUserId(UDIDManager::UDID());
    TimeCorrectionManager::Instance().FetchWithoutTry();
    // The launch time is stored only once the world scene is up, so a first run that failed
    // earlier waits for the configuration again on retry.
    if (FirstLaunchTime() < 0) {
      // The first run waits for a configuration; later runs use the stored one meanwhile.
      engine::Task<void> config =
          AppConfigManager::Instance().DidFinishLaunchAsync(kFirstRunConfigTimeoutSeconds);
      co_await config;
    } else {
      AppConfigManager::Instance().DidFinishLaunch();
    }
    TRVX::Ads::ADConfigManager::Instance().DidFinishLaunch();
    TRVX::Ads::ADManager::Instance().Initialize(true);
    SoundPresenter::Instance()->Init();
    SEPlayer::Instance()->LoadAudioClip();
    SEPlayer::Instance()->SetMute(!SettingManager::IsSoundEffectOpen());
    if (GameCenter* root = GameCenter::Instance()) root->Init();
    LoadBrisktor();
    // The flag can be created after the load is requested, since only TearDown raises it, and that
    // runs from OnUpdate. The wait keeps its own shared pointer, so the flag stays valid even if
    // the component goes first.
    loaded_ = std::make_shared<bool>(false);
    engine::Wait loaded = engine::WaitUntil([done = loaded_] { return *done; });
    co_await loaded;
  } catch (const engine::TaskCancelled&) {
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // The dialog comes 1.5 seconds after a failure caught here: 0.5 from this timer and 1 more in
  // ShowRetryPanel.
  engine::After(0.5).BoundTo(*this).Do([this, failure] { ShowRetryPanel(failure); });
}

void SplashPresenter::ShowRetryPanel(std::exception_ptr exception) {
  ExceptionHelper::Handle(exception, ExceptionHelper::UploadMode::UPLOAD_IF_NEED);
  engine::After(1).BoundTo(*this).Do([this, exception] { ShowErrorDialog(exception); });
}

void SplashPresenter::ShowErrorDialog(std::exception_ptr exception) {
  ErrorDialog* dialog = DialogManager::GetDialog<ErrorDialog>();
  if (!dialog) return;
  // The button goes through a handle, so a press after the splash is gone does nothing.
  const auto retry = [self = engine::Handle<SplashPresenter>(this)] {
    if (SplashPresenter* splash = self.Get()) splash->StartGame();
  };
  if (HasNetwork()) {
    dialog->Init(exception, retry).Show();
    if (IsFailedWebRequest(exception)) Tracker::Send("game", "exception", "launch_network_error");
  } else {
    dialog->Init("no_network_connected_try_later", retry).Show();
    Tracker::Send("game", "exception", "launch_no_network_connected");
  }
}

void SplashPresenter::LoadBrisktor() {
  engine::World& world = Ctx().GetWorld();
  // A retry after a failure in the teardown must not load the world a second time.
  if (world.FindScene(GameConstant::Scene::kBrisktorScene)) {
    DelayToDestroySplashScene();
    return;
  }
  load_ = Ctx().GetAssets().LoadSceneAsync(GameConstant::Scene::kBrisktorScene);
  // Activation is held so that the world scene cannot start while the splash's audio listener is
  // still on; OnUpdate releases it.
  load_->allowSceneActivation = false;
  step_ = Step::Loading;
}

void SplashPresenter::OnUpdate(float) {
  switch (step_) {
    case Step::Loading:
      // While activation is held the load is not expected to finish, so this step goes by
      // progress; IsDone is asked only after activation is allowed.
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
        DelayToDestroySplashScene();
      }
      break;
    case Step::WaitingToTearDown:
      // If the splash woke at 10,000 ms and the world is ready at 10,800, it stays until the first
      // update at or after 11,500. With the world ready at 12,000, the next update tears it down.
      // A retry does not restart this time.
      if (NowMillis() - awakeTime_ >= kMinimumSplashMillis) TearDown();
      break;
    default:
      break;
  }
}

// Reached after a fresh load and also from a retry that finds the world scene present. TearDown is
// left to a later update, which checks the minimum time.
void SplashPresenter::DelayToDestroySplashScene() {
  step_ = Step::WaitingToTearDown;
  PushNotificationManager::SetLocalNotificationForRetain();
  GameHelper::RefreshTotalLoginDayCount();
  QualityManager::Instance().AutoApply();
  RecordFirstLaunch();
}

void SplashPresenter::TearDown() {
  // Set first, so that later updates fall to the default case and do not repeat the teardown.
  step_ = Step::Done;
  engine::World& world = Ctx().GetWorld();
  if (engine::Scene* splash = world.FindScene(GameConstant::Scene::kSplashScene)) world.UnloadScene(*splash);
  // Unbound: the splash is gone by then.
  engine::After(1).Do([] { PromptManager::Instance()->VerifyAppAvailable(); });
  Tracker::SendFirebaseAnalyticsOnce([] { return std::string("tutorial_begin"); });
  GamingPerformanceHelper::Instance()->TryChangeGamingStatus(GamingPerformanceHelper::GamingStatus::Normal,
                                                             "");
  GamingPerformanceHelper::Instance()->SetNeedPauseCalculate(false);
  if (loaded_) *loaded_ = true;
}

float SplashPresenter::FirstLaunchTime() {
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  return store ? store->GetFloat(Keys::AF_LAUNCHER_TIME, -1) : -1;
}

void SplashPresenter::RecordFirstLaunch() {
  const double now = static_cast<double>(NowMillis()) / 1000;
  const float first = FirstLaunchTime();
  // Testing first >= 0 keeps the -1 of a first run from passing as a very old launch. With
  // 1,000,000 stored, a launch at 1,050,000 sends nothing and one at 1,090,000 sends the events,
  // as 90,000 exceeds 86,400.
  if (first >= 0 && now - first > kSecondsPerDay) {
    Tracker::SendAFOnce("day_one_retention");
    Tracker::SendFacebookOnce("day_one_retention");
    Tracker::SendFirebaseAnalyticsOnce([] { return std::string("day_one_retention"); });
  }
  if (first < 0)
    if (platform::PreferenceStore* store = PlayerPrefs::Store())
      store->SetFloat(Keys::AF_LAUNCHER_TIME, static_cast<float>(now));
}
