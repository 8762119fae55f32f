#pragma once
#include "platform/JsonLinesFile.h"
#include "platform/LocalNotifications.h"

namespace platform {

// Local notifications on a desktop: what the game schedules and cancels goes to the profile's
// record; nothing ever fires.
class DesktopLocalNotifications : public LocalNotifications {
 public:
  explicit DesktopLocalNotifications(JsonLinesFile& record) : record_(record) {}

  void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                       int importance) override;
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override;
  std::string LastIntentData() override { return {}; }

 private:
  JsonLinesFile& record_;
};

}  // namespace platform
