#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/time/Task.h"

// The game's A/B values: built-in defaults, overlaid at start with the values cached by the
// previous launch, then refreshed from the remote configuration once the backend SDK family
// proved available. They decide the retention notifications.
class ABManager {
 public:
  struct Keys {
    static constexpr const char* NOTIFICATION_ENABLE_FOR_RETENTION_KEY =
        "NOTIFICATION_ENABLE_FOR_RETENTION_KEY";
    static constexpr const char* NOTIFICATION_DAY_CONFIG_FOR_RETENTION_KEY =
        "NOTIFICATION_DAY_CONFIG_FOR_RETENTION_KEY";
    static constexpr const char* NOTIFICATION_MINUTES_CONFIG_FOR_RETENTION_KEY =
        "NOTIFICATION_MINUTES_CONFIG_FOR_RETENTION_KEY";
    static constexpr const char* REQUEST_NOTIFICATION_AT_LAUNCH_DELAY_MINUTE =
        "REQUEST_NOTIFICATION_AT_LAUNCH_DELAY_MINUTE";
    static constexpr const char* KEY_MINIMUM_FETCH_INTERVAL_KEY = "QK.VW.AB.KMFIK";
    static constexpr const char* LOCAL_CONFIG = "QK.VW.AB.LC";
    static constexpr const char* PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY = "QK.VW.AB.PKMFIK";
  };
  static constexpr uint64_t DEFAULT_MINIMUM_FETCH_INTERVAL = 14400000;

  // Start-up, nobody waits: overlays the cache, then refreshes.
  static void Init();
  static engine::Task<void> FirebaseInit();

  // The value's text as a 32-bit integer; a missing key or another text is reported and gives
  // the default.
  static int GetIntValueForAB(std::string_view key, int defaultValue);
  static bool NotificationEnableForRetention();
  static int NotificationNeedAddMinutesForRetention();
  static int RequestNotificationAtLaunchDelayMinute();
  // The comma-separated day list; [1, 5] when any piece is not a number. No range check.
  static std::vector<int> NotificationDaysForRetention();

  static const nlohmann::ordered_json& GetABDict();
  static bool IsFetched();
  // Called once the remote values were applied.
  static void SetFetchedCallback(std::function<void()> callback);

 private:
  static engine::Task<void> InitAsync();
  static void OverlayCache();
  static uint64_t StoredFetchInterval();
  static void ApplyRemoteValues();
};
