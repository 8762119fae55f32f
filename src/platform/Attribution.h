#pragma once
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The install-attribution service: in-app events and the game's own id for the player.
class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void SetCustomerUserId(std::string_view id) = 0;
  virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
  // The service's id of this device; empty while it has none.
  virtual std::string DeviceId() = 0;
};

}  // namespace platform
