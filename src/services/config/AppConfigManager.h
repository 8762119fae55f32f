#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/time/Task.h"
#include "foundation/Singleton.h"

// The backend's app configuration: a flat JSON object of switches, numbers and texts. Every
// launch starts with the one the previous launch received; a new one replaces it at once.
class AppConfigManager : public Singleton<AppConfigManager> {
 public:
  struct Keys {
    static constexpr const char* APP_CONFIG_KEY = "QK.VW.ACM.ACK";
  };
  static constexpr int kAttempts = 2;
  static constexpr int kLaterLaunchTimeoutSeconds = 15;

  // Loads the stored copy; an empty configuration when there is none or it does not parse.
  AppConfigManager();

  // Later launches: the fetch in the background, 15 s per attempt.
  void DidFinishLaunch();
  void Fetch();
  // The first launch awaits the fetch with its own time-out per attempt.
  engine::Task<void> DidFinishLaunchAsync(int timeoutSeconds);
  // Up to two attempts; never fails. Only a reply with a non-empty object replaces the
  // configuration and its stored copy.
  engine::Task<void> FetchAsync(int timeoutSeconds);

  const nlohmann::ordered_json* TryGetValue(std::string_view key) const;
  // The value's text as a decimal number; a text that is not one is reported.
  std::optional<double> TryGetNumValue(std::string_view key) const;
  std::optional<std::string> TryGetStringValue(std::string_view key) const;
  bool ContainKey(std::string_view key) const;
  void ResetAll() {}

  // The request signature's "st": "jmo" when it is an integer that fits in 32 bits, else the
  // operator's default.
  int32_t Jmo() const;
  // "shms" read as a boolean; true when absent, and (reported) when it is not one.
  bool SHMS() const;
  // A remote text of the current language (else English) from "i18n_text".
  std::optional<std::string> GetI18nText(std::string_view key) const;

 private:
  void Apply(const nlohmann::ordered_json& data);

  nlohmann::ordered_json configs = nlohmann::ordered_json::object();
};
