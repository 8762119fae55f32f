#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/AndroidBridge.h"
#include "platform/DeviceFacts.h"
#include "platform/JsonLinesFile.h"

namespace platform {

// The Android bridge on a desktop: the app's helper class answers from this machine's facts
// (no Android, so the API level is -1), the store review is recorded in the profile and
// returns, and there is no activity, so no operator name and no push payload. Any other
// class or method is missing, as on a phone without it.
class DesktopAndroidBridge : public AndroidBridge {
 public:
  // `facts` must outlive the bridge.
  DesktopAndroidBridge(const DeviceFacts& facts, std::filesystem::path recordFile);

  nlohmann::json CallStatic(std::string_view className, std::string_view method,
                            const nlohmann::json& arguments) override;
  bool HasActivity() const override { return false; }
  std::string NetworkOperatorName() override { return {}; }
  std::string ParsePush() override { return {}; }

  const JsonLinesFile& Record() const { return record_; }

 private:
  using Method = std::function<nlohmann::json(const nlohmann::json& arguments)>;
  const DeviceFacts& facts_;
  JsonLinesFile record_;
  std::map<std::pair<std::string, std::string>, Method, std::less<>> methods_;
};

}  // namespace platform
