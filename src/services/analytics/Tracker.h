#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class LogEvent;

// The one entry through which the game reports analytics. Each call feeds one sink: the
// game's own event log, the attribution service, the social network's app events, or the
// analytics service of the backend SDK family (which waits for that family's check).
class Tracker {
 public:
  // Categories of the own event log.
  struct Category {
    static constexpr const char* MAIN_LINE = "main_line";
    static constexpr const char* TIP_ISLAND = "tip_island";
    static constexpr const char* GAME = "game";
    static constexpr const char* BUILDING = "building";
    static constexpr const char* CLOSE_CAMP = "close_camp";
    static constexpr const char* OPEN_CAMP = "open_camp";
    static constexpr const char* TOWER = "tower";
    static constexpr const char* BOSS = "boss";
    static constexpr const char* FIELD = "field";
    static constexpr const char* SETTING = "setting";
    static constexpr const char* TOTEM = "totem";
    static constexpr const char* COIN_COBLIN = "coin_goblin";
    static constexpr const char* MIMIC = "mimic";
    static constexpr const char* RELIC = "relic";
    static constexpr const char* GAME_AD = "game_ad";
    static constexpr const char* PERFORMANCE = "performance";
    static constexpr const char* PUSH = "push";
    static constexpr const char* STAGE = "stage";
    static constexpr const char* DIALOG = "dialog";
    static constexpr const char* MINIGAME = "mini_game";
    static constexpr const char* WEAPON = "weapon";
  };
  static constexpr bool NEED_APPSFLYER = true;
  static constexpr bool NEED_FACEBOOK = true;

  using Value = std::optional<nlohmann::ordered_json>;
  using AFValues = std::map<std::string, std::string>;
  using NameFunction = std::function<std::string()>;
  using ParametersFunction = std::function<nlohmann::ordered_json()>;

  // Queues the entry category + "_" + event with the label; nothing when any of the three is
  // empty. A value goes into the extra map under "value", replacing one already there: the
  // caller's map is changed.
  static void Send(std::string_view category, std::string_view event, std::string_view label,
                   Value value = std::nullopt);
  static void Send(std::string_view category, std::string_view event, std::string_view label, Value value,
                   nlohmann::ordered_json& extra);
  static void Send(std::string_view category, std::string_view event, std::string_view label, Value value,
                   nlohmann::ordered_json&& extra);
  // A fresh entry; the extra map is absent when there is neither a map nor a value.
  static LogEvent GetLogEvent(std::string_view event, std::string_view label, const Value& value,
                              nlohmann::ordered_json* extra);
  static void ServerLog(std::string_view event, std::string_view label, const Value& value,
                        nlohmann::ordered_json* extra);
  // Straight into the next upload batch.
  static void ForceServerLog(LogEvent entry);

  static void SendAF(std::string_view event, const AFValues& values = {});
  // At most once per installation: the marker "af_" + event is set before sending.
  static void SendAFOnce(std::string_view event, const AFValues& values = {});
  static void SetAFCustomerUserId(std::string_view id);
  // The attribution service's device id; asked again while it is empty.
  static std::string AppsFlyerId();

  // Dropped while the social SDK has not initialised.
  static void SendFacebook(std::string_view event,
                           const nlohmann::ordered_json& values = nlohmann::ordered_json::object());
  // At most once per installation: the marker "fb_" + event is set before sending, so an
  // event dropped then is never sent.
  static void SendFacebookOnce(std::string_view event,
                               const nlohmann::ordered_json& values = nlohmann::ordered_json::object());

  // After the backend SDK check; the name and parameters are made when the event is logged.
  static void SendFirebaseAnalytics(NameFunction name, ParametersFunction parameters = {});
  static void SendFirebaseAnalytics(std::string name,
                                    nlohmann::ordered_json parameters = nlohmann::ordered_json::object());
  // At most once per installation: the marker "firebaseAnalytics_" + name is set only once
  // the service took the event.
  static void SendFirebaseAnalyticsOnce(NameFunction name, ParametersFunction parameters = {});

  // Start-up: the attribution customer id, the social SDK, the own event log. Repeatable.
  static void SetupLogger();
  static void InitAF();
  static void InitFacebook();
  // 32 lower-case hex digits.
  static std::string UUID();

 private:
  static void Queue(std::string_view category, std::string_view event, std::string_view label,
                    const Value& value, nlohmann::ordered_json* extra);
};
