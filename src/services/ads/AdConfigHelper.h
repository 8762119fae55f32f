#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace TRVX::Ads {

// The ad-unit check: an ad-unit id edited on the wire or in storage never reaches the SDK.
class AdConfigHelper {
 public:
  // True when checkId is UPPER(MD5(UPPER(MD5(id + salt)))), compared exactly.
  static bool VerifyId(std::string_view id, std::string_view checkId);
  static bool VerifyId(std::string_view id, std::string_view checkId, std::string_view salt);
  // The check id of an id under a salt.
  static std::string CheckIdFor(std::string_view id, std::string_view salt);
  // Lower-case hex MD5 of the UTF-8 bytes.
  static std::string MD5Str(std::string_view text);
  static const nlohmann::ordered_json* GetConfigValueSafe(const std::optional<nlohmann::ordered_json>& map,
                                                          std::string_view key);
};

}  // namespace TRVX::Ads
