/*
 * Looks settings up in two JSON objects, the fixed values first and then the defaults. Each setter
 * stores its data before it calls done, which happens before the setter returns.
 */
#include "platform/DesktopRemoteConfig.h"

namespace platform {

DesktopRemoteConfig::DesktopRemoteConfig(nlohmann::ordered_json values) : values_(std::move(values)) {
  if (!values_.is_object()) values_ = nlohmann::ordered_json::object();
}

void DesktopRemoteConfig::SetMinimumFetchInterval(uint64_t milliseconds, Done done) {
  minimumFetchInterval_ = milliseconds;
  if (done) done();
}

void DesktopRemoteConfig::SetDefaults(const nlohmann::ordered_json& defaults, Done done) {
  // Replaces the earlier defaults as a whole, without merging.
  defaults_ = defaults.is_object() ? defaults : nlohmann::ordered_json::object();
  if (done) done();
}

void DesktopRemoteConfig::FetchAndActivate(std::function<void(bool activated)> done) {
  if (done) done(false);
}

nlohmann::json DesktopRemoteConfig::GetValue(std::string_view key) const {
  const std::string name(key);
  // A key present with null still wins over its default. With values {"a":1} and defaults
  // {"a":2,"b":3}, "a" gives 1, "b" 3 and "c" null.
  if (const auto it = values_.find(name); it != values_.end()) return *it;
  if (const auto it = defaults_.find(name); it != defaults_.end()) return *it;
  return nullptr;
}

}  // namespace platform
