#pragma once
#include "platform/JsonLinesFile.h"
#include "platform/SocialSdk.h"

namespace platform {

// The social network's app events on a desktop: initialised as soon as it is started, never
// covering the game; events go to the profile's analytics record.
class DesktopSocialSdk : public SocialSdk {
 public:
  explicit DesktopSocialSdk(JsonLinesFile& record) : record_(record) {}
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> initialised, std::function<void(bool)>) override {
    initialized_ = true;
    if (initialised) initialised();
  }
  void ActivateApp() override { record_.Append({{"service", "social"}, {"activated", true}}); }
  void SetAdvertiserTrackingEnabled(bool) override {}
  void LogAppEvent(std::string_view name, const nlohmann::ordered_json& parameters) override {
    record_.Append({{"service", "social"}, {"event", name}, {"parameters", parameters}});
  }

 private:
  JsonLinesFile& record_;
  bool initialized_ = false;
};

}  // namespace platform
