/*
 * Routes game events to the backend log, the attribution SDK, the social SDK and the analytics
 * service. Send builds a LogEvent and queues it in ServerLogManager, while the other senders go
 * straight to their SDK and do nothing when it is absent. Analytics events first wait for the
 * backend SDK check, so they may go out well after the call. The Once variants keep a mark per
 * event in the preference store, which lets them hold across launches. SetupLogger prepares
 * attribution, the social SDK and the server log.
 */
#include "services/analytics/Tracker.h"

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Task.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/device/Guid.h"
#include "foundation/log/LogEvent.h"
#include "platform/AnalyticsService.h"
#include "platform/Attribution.h"
#include "platform/PreferenceStore.h"
#include "platform/SocialSdk.h"
#include "services/analytics/ServerLogManager.h"
#include "services/identity/UDIDManager.h"
#include "services/sdk/FirebaseHelper.h"
#include "services/sdk/SdkCallback.h"

namespace {

struct TrackerState {
  std::string appsFlyerId;
  // Both callbacks are built once and kept for later InitFacebook calls; this one being set means
  // the other is too.
  std::function<void()> onFacebookInitialised;
  std::function<void(bool)> onFacebookShown;
};

TrackerState& State() {
  return engine::Context::Current().Single<TrackerState>();
}

// Without a store nothing counts as marked and Mark does nothing, so the Once methods then send
// every time.
bool Marked(const std::string& key) {
  const platform::PreferenceStore* store = PlayerPrefs::Store();
  return store && store->GetInt(key) != 0;
}

void Mark(const std::string& key) {
  if (platform::PreferenceStore* store = PlayerPrefs::Store()) store->SetInt(key, 1);
}

void ActivateFacebook(platform::SocialSdk& social) {
  social.ActivateApp();
  social.SetAdvertiserTrackingEnabled(true);
}

// Waits for the backend SDK check and hands the analytics service to `log`, unless it proved
// unavailable.
engine::Task<void> WhenAnalyticsReady(std::function<void(platform::AnalyticsService&)> log) {
  if (!FirebaseHelper::IsInitFinish()) {
    // `log` is taken by value so that the coroutine owns it across this wait, when the caller's
    // copy may be gone.
    engine::Task<void> ready = FirebaseHelper::WaitInitFinish();
    co_await ready;
  }
  // Looked up after the wait, so it is the service present at sending time.
  platform::AnalyticsService* analytics = OutsideSdks().analytics;
  if (!FirebaseHelper::IsAvailable() || !analytics) co_return;
  log(*analytics);
}

nlohmann::ordered_json Parameters(const Tracker::ParametersFunction& parameters) {
  return parameters ? parameters() : nlohmann::ordered_json::object();
}

}  // namespace

void Tracker::Send(std::string_view category, std::string_view event, std::string_view label, Value value) {
  Queue(category, event, label, value, nullptr);
}

// The caller's object is changed: if it is a JSON object and a value is given, it gains a "value"
// key.
void Tracker::Send(std::string_view category, std::string_view event, std::string_view label, Value value,
                   nlohmann::ordered_json& extra) {
  Queue(category, event, label, value, &extra);
}

void Tracker::Send(std::string_view category, std::string_view event, std::string_view label, Value value,
                   nlohmann::ordered_json&& extra) {
  Queue(category, event, label, value, &extra);
}

void Tracker::Queue(std::string_view category, std::string_view event, std::string_view label,
                    const Value& value, nlohmann::ordered_json* extra) {
  // All three parts are required; with any of them empty the event is dropped without a log line.
  // Category "shop" and event "open" are sent as "shop_open".
  if (category.empty() || event.empty() || label.empty()) return;
  ServerLog(std::string(category) + "_" + std::string(event), label, value, extra);
  engine::LogInfo("TrackerSend->category: {}event:{},label:{}", category, event, label);
}

LogEvent Tracker::GetLogEvent(std::string_view event, std::string_view label, const Value& value,
                              nlohmann::ordered_json* extra) {
  LogEvent entry;
  entry.event = std::string(event);
  entry.label = std::string(label);
  // Extra data that is not a JSON object is ignored, as if none had been given.
  nlohmann::ordered_json* map = extra && extra->is_object() ? extra : nullptr;
  // A value of 3 with extra {"a":1} gives {"a":1,"value":3}, and without extra it gives
  // {"value":3}. With neither, entry.extra is not set here.
  if (value && map) (*map)["value"] = *value;
  if (value && !map) entry.extra = nlohmann::ordered_json{{"value", *value}};
  if (map) entry.extra = *map;
  return entry;
}

void Tracker::ServerLog(std::string_view event, std::string_view label, const Value& value,
                        nlohmann::ordered_json* extra) {
  ServerLogManager::Log(GetLogEvent(event, label, value, extra));
}

void Tracker::ForceServerLog(LogEvent entry) {
  ServerLogManager::ForceLog(std::move(entry));
}

void Tracker::SendAF(std::string_view event, const AFValues& values) {
  // Logged ahead of the checks, so the line shows that an event was requested, not that it was
  // sent.
  engine::LogInfo("LogEventAF->event:{},values:{}", event, nlohmann::json(values).dump());
  if (!NEED_APPSFLYER) return;
  if (platform::Attribution* attribution = OutsideSdks().attribution) attribution->SendEvent(event, values);
}

void Tracker::SendAFOnce(std::string_view event, const AFValues& values) {
  if (event.empty()) return;
  const std::string key = "af_" + std::string(event);
  if (Marked(key)) return;
  // Marked before sending, so there is at most one attempt per event name. The "af_" prefix keeps
  // these marks apart from those of the other SDKs.
  Mark(key);
  SendAF(event, values);
}

void Tracker::SetAFCustomerUserId(std::string_view id) {
  if (!NEED_APPSFLYER) return;
  if (platform::Attribution* attribution = OutsideSdks().attribution) attribution->SetCustomerUserId(id);
}

std::string Tracker::AppsFlyerId() {
  std::string& cached = State().appsFlyerId;
  // An empty id is not treated as cached, so the SDK is asked again on the next call until it
  // returns one.
  if (cached.empty())
    if (platform::Attribution* attribution = OutsideSdks().attribution) cached = attribution->DeviceId();
  return cached;
}

void Tracker::SendFacebook(std::string_view event, const nlohmann::ordered_json& values) {
  platform::SocialSdk* social = OutsideSdks().social;
  // Events are not held back for later: one sent before the SDK has initialised is dropped.
  if (!NEED_FACEBOOK || !social || !social->IsInitialized()) return;
  social->LogAppEvent(event, values);
}

void Tracker::SendFacebookOnce(std::string_view event, const nlohmann::ordered_json& values) {
  if (event.empty()) return;
  const std::string key = "fb_" + std::string(event);
  if (Marked(key)) return;
  // The mark comes first, as in SendAFOnce.
  Mark(key);
  SendFacebook(event, values);
}

// Both functions run after the wait, so they see the values of that moment and must not capture
// anything that could be gone by then. If analytics proves unavailable they are not called at all.
void Tracker::SendFirebaseAnalytics(NameFunction name, ParametersFunction parameters) {
  WhenAnalyticsReady(
      [name = std::move(name), parameters = std::move(parameters)](platform::AnalyticsService& analytics) {
        const std::string event = name ? name() : std::string();
        if (event.empty()) return;
        try {
          // Covers building the parameters as well as sending them: a std::exception from either
          // is logged and goes no further.
          analytics.LogEvent(event, Parameters(parameters));
        } catch (const std::exception& e) {
          engine::LogInfo("SendFirebaseAnalytics {}: {}", event, e.what());
        }
      });
}

void Tracker::SendFirebaseAnalytics(std::string name, nlohmann::ordered_json parameters) {
  // Wraps the finished values in functions that own them, so they survive the wait in the other
  // overload.
  SendFirebaseAnalytics([name = std::move(name)] { return name; },
                        [parameters = std::move(parameters)] { return parameters; });
}

void Tracker::SendFirebaseAnalyticsOnce(NameFunction name, ParametersFunction parameters) {
  WhenAnalyticsReady(
      [name = std::move(name), parameters = std::move(parameters)](platform::AnalyticsService& analytics) {
        const std::string event = name ? name() : std::string();
        if (event.empty()) return;
        const std::string key = "firebaseAnalytics_" + event;
        // Checked after the wait, not at the call: if two calls for one event are both waiting,
        // the second finds the mark left by the first.
        if (Marked(key)) return;
        try {
          analytics.LogEvent(event, Parameters(parameters));
          // Marked only after LogEvent has returned, so an event that threw can be tried again by
          // a later call.
          Mark(key);
        } catch (const std::exception& e) {
          engine::LogInfo("SendFirebaseAnalyticsOnce {}: {}", event, e.what());
        }
      });
}

void Tracker::SetupLogger() {
  InitAF();
  InitFacebook();
  ServerLogManager::Init();
}

void Tracker::InitAF() {
  const std::string udid = UDIDManager::UDID();
  // With no device id yet, the attribution SDK is left without a customer id instead of being
  // given an empty one.
  if (!udid.empty()) SetAFCustomerUserId(udid);
}

void Tracker::InitFacebook() {
  platform::SocialSdk* social = OutsideSdks().social;
  if (!social) return;
  // An SDK that is already running needs only activating; otherwise activation waits for the
  // callback passed to Init.
  if (social->IsInitialized()) {
    ActivateFacebook(*social);
    return;
  }
  TrackerState& state = State();
  // The first callback checks IsInitialized again, because being called does not prove that
  // initialisation succeeded. In the second, `shown` refers to the game: false sets the clock
  // scale to 0, true sets it back to 1.
  if (!state.onFacebookInitialised) {
    state.onFacebookInitialised = OnMainThread<>([] {
      if (platform::SocialSdk* sdk = OutsideSdks().social; sdk && sdk->IsInitialized())
        ActivateFacebook(*sdk);
    });
    // While the SDK covers the game, the game stands still.
    state.onFacebookShown = OnMainThread<bool>(
        [](bool shown) { engine::Context::Current().GetClock().SetScale(shown ? 1.0f : 0.0f); });
  }
  social->Init(state.onFacebookInitialised, state.onFacebookShown);
}

std::string Tracker::UUID() {
  return Guid::NewGuid().ToHex();
}
