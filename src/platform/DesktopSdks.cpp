/*
 * Builds the desktop services over three record files and gathers pointers to them in one Sdks
 * table.
 */
#include "platform/DesktopSdks.h"

namespace platform {

DesktopSdks::DesktopSdks(const std::filesystem::path& profileDir)
    : analyticsRecord_(profileDir / "analytics.jsonl"),
      crashRecord_(profileDir / "crash-reports.jsonl"),
      notificationRecord_(profileDir / "notifications.jsonl"),
      analytics_(analyticsRecord_),
      crashReporter_(crashRecord_),
      notifications_(notificationRecord_),
      attribution_(analyticsRecord_),
      social_(analyticsRecord_) {
  // These point at this object's own members, so the table is valid only as long as the object
  // lives.
  sdks_.backend = &backend_;
  sdks_.remoteConfig = &remoteConfig_;
  sdks_.analytics = &analytics_;
  sdks_.crashReporter = &crashReporter_;
  sdks_.push = &push_;
  sdks_.notifications = &notifications_;
  sdks_.attribution = &attribution_;
  sdks_.social = &social_;
}

}  // namespace platform
