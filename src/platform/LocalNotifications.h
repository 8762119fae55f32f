#pragma once
#include <cstdint>
#include <string>

namespace platform {

// A notification the device shows at a local date and time, whether or not the game runs.
struct LocalNotification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  // Local wall-clock time as milliseconds since 1970-01-01 00:00 of the device's zone.
  int64_t fireLocalMillis = 0;
  // Handed back to the app when the player taps it.
  std::string intentData;
};

// The device's local notifications.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                               int importance) = 0;
  virtual void Schedule(const LocalNotification& notification) = 0;
  // Every scheduled and shown notification of the app.
  virtual void CancelAll() = 0;
  // The intent data of the notification that opened the app; empty when none did.
  virtual std::string LastIntentData() = 0;
};

}  // namespace platform
