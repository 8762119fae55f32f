/*
 * Answers static Java-style calls from a table keyed by class and method name. The constructor
 * fills the table, and CallStatic looks up the pair and runs its handler, or throws BridgeError
 * when there is none.
 */
#include "platform/DesktopAndroidBridge.h"

#include <fmt/format.h>

namespace platform {

DesktopAndroidBridge::DesktopAndroidBridge(const DeviceFacts& facts, std::filesystem::path recordFile)
    : facts_(facts), record_(std::move(recordFile)) {
  // The handlers capture this and read facts_ when called, not when registered, so the bridge must
  // stay at its address while they are in use.
  methods_[{kDeviceHelperClass, "GetSystemPreferLanguage"}] = [this](const nlohmann::json&) {
    return nlohmann::json(facts_.LocaleList());
  };
  // Not Android: the API-level query fails the way the game expects of one that cannot answer.
  methods_[{kDeviceHelperClass, "GetAndroidVersion"}] = [](const nlohmann::json&) {
    return nlohmann::json(-1);
  };
  methods_[{kDeviceHelperClass, "GetCPUInfo"}] = [this](const nlohmann::json&) {
    return nlohmann::json(facts_.cpu.model);
  };
  methods_[{kStoreReviewClass, "RequestStoreReview"}] = [this](const nlohmann::json&) {
    record_.Append({{"kind", "store_review"}});
    return nlohmann::json();
  };
}

nlohmann::json DesktopAndroidBridge::CallStatic(std::string_view className, std::string_view method,
                                                const nlohmann::json& arguments) {
  // Both names must match exactly, including upper and lower case.
  const auto found = methods_.find(std::pair<std::string, std::string>(className, method));
  if (found == methods_.end())
    throw BridgeError(fmt::format("no method {}.{} on this device", className, method));
  return found->second(arguments);
}

}  // namespace platform
