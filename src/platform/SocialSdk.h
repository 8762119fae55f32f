#pragma once
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// The social network's app events.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  // `initialised` runs once the start finished, successful or not; `shown` tells, whenever
  // the SDK covers or uncovers the game, whether the game shows. Either may run on any
  // thread, even inside the call.
  virtual void Init(std::function<void()> initialised, std::function<void(bool shown)> shown) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  // An event with no value to sum.
  virtual void LogAppEvent(std::string_view name, const nlohmann::ordered_json& parameters) = 0;
};

}  // namespace platform
