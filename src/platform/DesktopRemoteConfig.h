#pragma once
#include "platform/RemoteConfig.h"

namespace platform {

// Remote configuration without a server: the values it was made with, else the game's
// defaults. A fetch activates nothing new.
class DesktopRemoteConfig : public RemoteConfig {
 public:
  explicit DesktopRemoteConfig(nlohmann::ordered_json values = nlohmann::ordered_json::object());

  void SetMinimumFetchInterval(uint64_t milliseconds, Done done) override;
  void SetDefaults(const nlohmann::ordered_json& defaults, Done done) override;
  void FetchAndActivate(std::function<void(bool activated)> done) override;
  nlohmann::json GetValue(std::string_view key) const override;

  uint64_t MinimumFetchInterval() const { return minimumFetchInterval_; }

 private:
  nlohmann::ordered_json values_;
  nlohmann::ordered_json defaults_ = nlohmann::ordered_json::object();
  uint64_t minimumFetchInterval_ = 0;
};

}  // namespace platform
