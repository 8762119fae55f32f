#pragma once
#include <functional>
#include <map>
#include <string>

namespace platform {

// A push message as it reached the device; the data travels as text pairs.
struct PushMessage {
  std::map<std::string, std::string> data;
};

// The push-messaging service of the backend SDK family, and the platform's push helper that
// passes on the open URL of a notification the player tapped. Listeners may be called on any
// thread, even inside the call that sets them.
class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  // Each new registration token of this device.
  virtual void SetTokenListener(std::function<void(const std::string& token)> listener) = 0;
  // Each message that arrives, the one that launched the app first.
  virtual void SetMessageListener(std::function<void(const PushMessage& message)> listener) = 0;
  // The open URL of a tapped notification.
  virtual void SetOpenUrlListener(std::function<void(const std::string& openUrl)> listener) = 0;
};

}  // namespace platform
