#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/time/TimerHandle.h"
#include "foundation/SingletonMono.h"

namespace engine {
class Random;
}

// The storage toolbox every manager uses: the key scheme of the preference store, values read
// and written through the encrypted form, per-day counters and the login-day count; beside it
// the progress context of analytics events, click feedback and the run's random source. Its one
// instance keeps the running continuous vibrations.
class GameHelper : public SingletonMono<GameHelper> {
 public:
  static constexpr const char* kFullTypeName = "Game.Helper.GameHelper";

  static constexpr const char* STORAGE_KEY_PREFIX = "QK.VW.";
  // The owner codes of the key scheme: stored keys are STORAGE_KEY_PREFIX + owner + key code.
  struct StoragePathKey {
    static constexpr const char* AD_HELPER = "ADH.";
    static constexpr const char* PACKAGE_MANAGER = "PM.";
    static constexpr const char* CAMP_MANAGER = "CAMPM.";
    static constexpr const char* SETTING_MANAGER = "SM.";
    static constexpr const char* CONSTRUCTION_BUILDING_SO = "CBS.";
    static constexpr const char* CONSTRUCTION_MANAGER = "CONSM.";
    static constexpr const char* QUESTS_MANAGER = "QM.";
    static constexpr const char* CREATURE_MANAGER = "CTM.";
    static constexpr const char* OPEN_CAMP_MANAGER = "OCAMPM.";
    static constexpr const char* BOX = "BOX.";
    static constexpr const char* AB_MANAGER = "AB.";
    static constexpr const char* PUSH_NOTIFICATION_MANAGER = "PNM.";
    static constexpr const char* SPLASH_PRESENTER = "SPL_P.";
    static constexpr const char* QUALITY_MANAGER = "QUA_M.";
    static constexpr const char* PROMPT_MANAGER = "PRO_M.";
    static constexpr const char* GAME_HELPER = "GH.";
    static constexpr const char* MOUNT_MANAGER = "MM.";
    static constexpr const char* TOWER_MANAGER = "TM.";
    static constexpr const char* ARENA_MANAGER = "ARENAM.";
    static constexpr const char* TALL_TREE_MANAGER = "TTM.";
    static constexpr const char* MIMIC_MANAGER = "MIMM.";
    static constexpr const char* RELIC_MANAGER = "RELM.";
    static constexpr const char* ENDELSS_TRIAL_MANAGER = "ETM.";
  };
  struct Keys {
    static constexpr const char* LATEST_LOGIN_DAY_KEY = "QK.VW.GH.LLDK";
    static constexpr const char* TOTAL_LOGIN_DAY_COUNT = "QK.VW.GH.TLDC";
  };
  // The companion entry (key + ".sk") of a value encrypted with the configured key.
  static constexpr const char* ENCRYPTED_MARKER = "1";
  static constexpr const char* COMPANION_SUFFIX = ".sk";

  // Text and 32-bit integers through the encrypted form. A value that cannot be encrypted (no
  // key, so the run saves nothing) is stored plain with an empty companion; reads accept both forms, and a
  // value that does not decrypt reads as its stored text. Decrypted values are kept, so reads every frame are
  // cheap.
  static void SetPlayerPrefForString(std::string_view key, std::string_view text);
  static std::string GetPlayerPrefForString(std::string_view key, std::string_view defaultValue = {});
  static void SetPlayerPrefForInt(std::string_view key, int value);
  static int GetPlayerPrefForInt(std::string_view key, int defaultValue = 0);
  // Removes the value and its companion.
  static void DeletePlayerPrefKey(std::string_view key);

  // The cipher step alone: Base64 of AES-256-ECB with PKCS7 over the text, with a 32-byte key.
  // Nothing when the key has another length or the text does not decrypt to UTF-8.
  static std::optional<std::string> Encrypt(std::string_view text, std::string_view key);
  static std::optional<std::string> Decrypt(std::string_view text, std::string_view key);
  // A JSON file of the content folder by its path ("tables/x" or "tables/x.json"), decrypted
  // with the configured key when it was stored encrypted; nothing when missing or empty.
  static std::optional<std::string> ReadResourcesJsonText(std::string_view path);
  // The JSON text without white space outside string literals.
  static std::string CompressJsonString(std::string_view json);

  // Counts today as a login day, once per local day; called once per start-up.
  static void RefreshTotalLoginDayCount();
  // Today's count of a per-day counter; a counter of another day reads (and restarts at) 0.
  static int TodayTotalCountForKey(std::string_view countKey);
  static void TodayNeedAddCountForKey(std::string_view countKey, int count = 1);
  // The local date as year/month/day without leading zeros, e.g. "2024/3/7".
  static std::string TodayText();
  // The time left until endTime (device UTC milliseconds) in whole days, else hours, else
  // minutes, in the device's language; the text of timeOverKey once it has passed.
  static std::string GetRemainTimeText(int64_t endTime, std::string_view timeOverKey);

  // The facts attached to analytics events: the quest, progress, statue level and weapon. Empty
  // until the root exists and has been initialised.
  static nlohmann::ordered_json CurrentProgressDict();
  // Copies the extra map and hands everything to the analytics fan-out.
  static void SendGaming(std::string_view category, std::string_view eventName, std::string_view label,
                         std::optional<double> value, const nlohmann::ordered_json& extra);

  // The feedback of an ordinary button, and of a refused action.
  static void PlayClickSoundAndVibration();
  static void PlayClickErrorSoundAndVibration();

  // A weak vibration after delaySeconds and then every periodSeconds of game time, in place of
  // any running one, until stopped or the helper goes away.
  void StartContinuityVibration(float delaySeconds, float periodSeconds);
  void StopContinuityVibration();

  // The run's random source (seeded, so a replay gives the same game).
  static engine::Random& random();
  // Uniform between b (included) and a.
  static float RandomFloat(float a, float b);

 private:
  // By the game time the vibration started at.
  std::map<std::string, engine::TimerHandle> vibrationDisposableDict_;
};
