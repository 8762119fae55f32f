#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/Singleton.h"

// The backend's app configuration: a flat JSON object, kept from the last launch.
class AppConfigManager : public Singleton<AppConfigManager> {
 public:
  struct Keys {
    static constexpr const char* APP_CONFIG_KEY = "QK.VW.ACM.ACK";
  };

  // Loads the stored copy; an empty map when there is none or it does not parse.
  AppConfigManager();

  // The signature's "st": the configuration's "jmo" when it is an integer that fits in 32
  // bits, else the operator's default.
  int32_t Jmo() const;
  // The key's value read as a number (a JSON number, or text holding one); none when the key
  // is missing, and none with a report when the value is no number.
  std::optional<double> TryGetNumValue(std::string_view key) const;

 private:
  nlohmann::json configs = nlohmann::json::object();
};
