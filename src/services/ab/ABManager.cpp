/*
 * Supplies notification settings from three layers: built-in defaults, the cache of an earlier
 * run, and the remote configuration. Init overlays the cache on the defaults, waits for Firebase,
 * passes the result to the remote configuration as its defaults, fetches, and then writes the
 * remote values back to the dictionary and the cache. The getters read that shared dictionary at
 * any time, so before the fetch ends they give cached or default values.
 */
#include "services/ab/ABManager.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Context.h"
#include "foundation/ExceptionHelper.h"
#include "platform/RemoteConfig.h"
#include "services/config/ValueText.h"
#include "services/notification/PushNotificationManager.h"
#include "services/sdk/CrashlyticsHelper.h"
#include "services/sdk/FirebaseHelper.h"
#include "services/sdk/SdkCallback.h"
#include "shell/helper/GameHelper.h"

namespace {

// The keys listed here are also the filter for the cache: OverlayCache drops any key that is not
// among them.
struct ABState {
  nlohmann::ordered_json abDict = {
      {ABManager::Keys::NOTIFICATION_ENABLE_FOR_RETENTION_KEY, "1"},
      {ABManager::Keys::NOTIFICATION_DAY_CONFIG_FOR_RETENTION_KEY, "1,5"},
      {ABManager::Keys::NOTIFICATION_MINUTES_CONFIG_FOR_RETENTION_KEY, 1230},
      {ABManager::Keys::REQUEST_NOTIFICATION_AT_LAUNCH_DELAY_MINUTE, 0},
  };
  bool fetched = false;
  std::function<void()> fetchedCallback;
};

ABState& State() {
  return engine::Context::Current().Single<ABState>();
}

std::optional<uint64_t> ParseUnsigned(std::string_view text) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: an empty string, "12x" and "-5" all give no value.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A remote value as the remote configuration's typed reads give it.
int64_t RemoteLong(const platform::RemoteConfig& remote, const char* key) {
  // Fractions are cut, so 3.9 gives 3; a string counts only if all of it is an integer, and
  // whatever else comes gives 0.
  const nlohmann::json value = remote.GetValue(key);
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return static_cast<int64_t>(value.get<double>());
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    int64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error == std::errc() && end == text.data() + text.size()) return parsed;
  }
  return 0;
}

std::string RemoteText(const platform::RemoteConfig& remote, const char* key) {
  return ValueText(remote.GetValue(key)).value_or("");
}

}  // namespace

void ABManager::Init() {
  InitAsync();
}

engine::Task<void> ABManager::InitAsync() {
  // The overlay comes first because FirebaseInit hands the dictionary to the remote configuration
  // as its defaults.
  OverlayCache();
  engine::Task<void> refresh = FirebaseInit();
  co_await refresh;
}

void ABManager::OverlayCache() {
  try {
    const std::string cached = GameHelper::GetPlayerPrefForString(Keys::LOCAL_CONFIG);
    if (cached.empty()) return;
    // Parsed in full before the dictionary is touched, so broken JSON changes nothing.
    const nlohmann::ordered_json values = nlohmann::ordered_json::parse(cached);
    nlohmann::ordered_json& abDict = State().abDict;
    for (const auto& [key, value] : values.items())
      if (abDict.contains(key)) abDict[key] = value;
  } catch (const std::exception&) {
    // A damaged cache leaves the defaults.
  }
}

uint64_t ABManager::StoredFetchInterval() {
  const std::string stored = GameHelper::GetPlayerPrefForString(
      Keys::PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY, std::to_string(DEFAULT_MINIMUM_FETCH_INTERVAL));
  const std::optional<uint64_t> interval = ParseUnsigned(stored);
  // A stored 0 falls back to the default too; ApplyRemoteValues stores 0 when the remote value is
  // not readable as a number.
  return interval && *interval != 0 ? *interval : DEFAULT_MINIMUM_FETCH_INTERVAL;
}

engine::Task<void> ABManager::FirebaseInit() {
  FirebaseHelper::Init();
  const uint64_t interval = StoredFetchInterval();
  engine::Task<void> ready = FirebaseHelper::WaitInitFinish();
  co_await ready;
  // Without Firebase nothing is applied: the dictionary keeps its cached or default values,
  // fetched is not set and the callback is not called.
  if (!FirebaseHelper::IsAvailable()) co_return;
  CrashlyticsHelper::SetAvailable();
  platform::RemoteConfig* remote = OutsideSdks().remoteConfig;
  if (remote) {
    nlohmann::ordered_json defaults = {{Keys::KEY_MINIMUM_FETCH_INTERVAL_KEY, interval}};
    for (const auto& [key, value] : State().abDict.items()) defaults[key] = value;
    engine::Task<void> settings =
        AwaitSdkDone([remote, interval](auto done) { remote->SetMinimumFetchInterval(interval, done); });
    co_await settings;
    engine::Task<void> setDefaults =
        AwaitSdkDone([remote, defaults](auto done) { remote->SetDefaults(defaults, done); });
    co_await setDefaults;
    // The outcome is not checked; after a failed fetch the values the configuration then holds are
    // applied.
    engine::Task<bool> fetch = AwaitSdk<bool>([remote](auto done) { remote->FetchAndActivate(done); });
    co_await fetch;
  }
  ApplyRemoteValues();
}

void ABManager::ApplyRemoteValues() {
  try {
    platform::RemoteConfig* remote = OutsideSdks().remoteConfig;
    if (!remote) return;
    const int64_t interval = RemoteLong(*remote, Keys::KEY_MINIMUM_FETCH_INTERVAL_KEY);
    ABState& state = State();
    state.abDict[Keys::REQUEST_NOTIFICATION_AT_LAUNCH_DELAY_MINUTE] =
        RemoteLong(*remote, Keys::REQUEST_NOTIFICATION_AT_LAUNCH_DELAY_MINUTE);
    state.abDict[Keys::NOTIFICATION_ENABLE_FOR_RETENTION_KEY] =
        RemoteLong(*remote, Keys::NOTIFICATION_ENABLE_FOR_RETENTION_KEY);
    state.abDict[Keys::NOTIFICATION_DAY_CONFIG_FOR_RETENTION_KEY] =
        RemoteText(*remote, Keys::NOTIFICATION_DAY_CONFIG_FOR_RETENTION_KEY);
    state.abDict[Keys::NOTIFICATION_MINUTES_CONFIG_FOR_RETENTION_KEY] =
        RemoteLong(*remote, Keys::NOTIFICATION_MINUTES_CONFIG_FOR_RETENTION_KEY);
    GameHelper::SetPlayerPrefForString(Keys::LOCAL_CONFIG, state.abDict.dump());
    GameHelper::SetPlayerPrefForString(Keys::PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY, std::to_string(interval));
    if (!NotificationEnableForRetention()) PushNotificationManager::ClearNotification();
    // Set before the callback, so that a callback asking IsFetched gets true.
    state.fetched = true;
    if (state.fetchedCallback) state.fetchedCallback();
    remote->SetMinimumFetchInterval(static_cast<uint64_t>(interval), {});
  } catch (...) {
    // Anything thrown above, by the callback too, is reported here, and the steps after it are
    // left out.
    ExceptionHelper::Handle(std::current_exception());
  }
}

int ABManager::GetIntValueForAB(std::string_view key, int defaultValue) {
  const nlohmann::ordered_json& abDict = State().abDict;
  const auto it = abDict.find(std::string(key));
  // The dictionary mixes strings ("1") and numbers (1230), so both are turned into text and parsed
  // the same way.
  const std::optional<std::string> text = it == abDict.end() ? std::nullopt : ValueText(*it);
  if (const std::optional<int32_t> value = text ? ParseInt32(*text) : std::nullopt) return *value;
  ExceptionHelper::Handle(std::make_exception_ptr(std::invalid_argument(
      fmt::format("A/B value \"{}\" is not an integer: {}", key, text.value_or("absent")))));
  return defaultValue;
}

bool ABManager::NotificationEnableForRetention() {
  // Only 1 enables; a missing or unreadable value counts as 1 through the default.
  return GetIntValueForAB(Keys::NOTIFICATION_ENABLE_FOR_RETENTION_KEY, 1) == 1;
}

int ABManager::NotificationNeedAddMinutesForRetention() {
  return GetIntValueForAB(Keys::NOTIFICATION_MINUTES_CONFIG_FOR_RETENTION_KEY, 1230);
}

int ABManager::RequestNotificationAtLaunchDelayMinute() {
  return GetIntValueForAB(Keys::REQUEST_NOTIFICATION_AT_LAUNCH_DELAY_MINUTE, 0);
}

std::vector<int> ABManager::NotificationDaysForRetention() {
  const nlohmann::ordered_json& abDict = State().abDict;
  const auto it = abDict.find(Keys::NOTIFICATION_DAY_CONFIG_FOR_RETENTION_KEY);
  const std::string text = it == abDict.end() ? std::string() : ValueText(*it).value_or("");
  std::vector<int> days;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    // For the last entry comma is npos, and substr cuts the oversized length to the end of the
    // text.
    const std::optional<int32_t> day = ParseInt32(std::string_view(text).substr(start, comma - start));
    // One bad entry discards the days read so far: "3,x" gives 1 and 5, not 3.
    if (!day) return {1, 5};
    days.push_back(*day);
    if (comma == std::string::npos) return days;
    start = comma + 1;
  }
}

// The reference is live: a later ApplyRemoteValues changes what the holder sees.
const nlohmann::ordered_json& ABManager::GetABDict() {
  return State().abDict;
}

bool ABManager::IsFetched() {
  return State().fetched;
}

// Replaces the earlier callback and does not call the new one if the fetch is already done;
// IsFetched tells that.
void ABManager::SetFetchedCallback(std::function<void()> callback) {
  State().fetchedCallback = std::move(callback);
}
