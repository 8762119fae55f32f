/*
 * Computes and compares the check ids of ad units, and looks up members of an optional JSON
 * object.
 */
#include "services/ads/AdConfigHelper.h"

#include <algorithm>
#include <cctype>

#include "foundation/settings/OperatorSettings.h"
#include "platform/Crypto.h"

namespace TRVX::Ads {

namespace {
std::string Upper(std::string text) {
  // The unsigned char parameter matters: toupper is undefined for negative char values.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}
}  // namespace

std::string AdConfigHelper::MD5Str(std::string_view text) {
  return platform::Crypto::Md5Hex(text);
}

std::string AdConfigHelper::CheckIdFor(std::string_view id, std::string_view salt) {
  // The inner digest must be upper-cased before it is hashed again, since MD5 of "ab" and of "AB"
  // differ.
  return Upper(MD5Str(Upper(MD5Str(std::string(id) + std::string(salt)))));
}

bool AdConfigHelper::VerifyId(std::string_view id, std::string_view checkId, std::string_view salt) {
  if (id.empty() || checkId.empty()) return false;
  return CheckIdFor(id, salt) == checkId;
}

bool AdConfigHelper::VerifyId(std::string_view id, std::string_view checkId) {
  return VerifyId(id, checkId, OperatorSettings::Current().adUnitSalt);
}

const nlohmann::ordered_json* AdConfigHelper::GetConfigValueSafe(
    const std::optional<nlohmann::ordered_json>& map, std::string_view key) {
  // The returned pointer refers into `map`, so it is valid only while that object lives unchanged.
  if (!map || !map->is_object()) return nullptr;
  auto it = map->find(key);
  return it == map->end() ? nullptr : &*it;
}

}  // namespace TRVX::Ads
