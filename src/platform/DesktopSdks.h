#pragma once
#include <filesystem>

#include "platform/DesktopAnalytics.h"
#include "platform/DesktopAttribution.h"
#include "platform/DesktopBackendSdk.h"
#include "platform/DesktopCrashReporter.h"
#include "platform/DesktopLocalNotifications.h"
#include "platform/DesktopPushMessaging.h"
#include "platform/DesktopRemoteConfig.h"
#include "platform/DesktopSocialSdk.h"
#include "platform/JsonLinesFile.h"
#include "platform/Sdks.h"

namespace platform {

// The outside SDKs of a desktop run: local stand-ins that send nothing anywhere. Analytics
// (with attribution and social events), crash reports and notifications are kept as bounded
// JSON-lines records in the profile folder.
class DesktopSdks {
 public:
  explicit DesktopSdks(const std::filesystem::path& profileDir);
  DesktopSdks(const DesktopSdks&) = delete;
  DesktopSdks& operator=(const DesktopSdks&) = delete;

  const Sdks& Get() const { return sdks_; }

  const JsonLinesFile& AnalyticsRecord() const { return analyticsRecord_; }
  const JsonLinesFile& CrashRecord() const { return crashRecord_; }
  const JsonLinesFile& NotificationRecord() const { return notificationRecord_; }

 private:
  JsonLinesFile analyticsRecord_;
  JsonLinesFile crashRecord_;
  JsonLinesFile notificationRecord_;
  DesktopBackendSdk backend_;
  DesktopRemoteConfig remoteConfig_;
  DesktopAnalytics analytics_;
  DesktopCrashReporter crashReporter_;
  DesktopPushMessaging push_;
  DesktopLocalNotifications notifications_;
  DesktopAttribution attribution_;
  DesktopSocialSdk social_;
  Sdks sdks_;
};

}  // namespace platform
