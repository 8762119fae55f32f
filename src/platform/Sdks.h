#pragma once

namespace platform {

class BackendSdk;
class RemoteConfig;
class AnalyticsService;
class CrashReporter;
class PushMessaging;
class LocalNotifications;
class Attribution;
class SocialSdk;
class AdSdk;

// The outside SDKs the services talk to. A missing one behaves as an SDK that is not there:
// nothing is sent to it and the backend family reports itself unavailable.
struct Sdks {
  BackendSdk* backend = nullptr;
  RemoteConfig* remoteConfig = nullptr;
  AnalyticsService* analytics = nullptr;
  CrashReporter* crashReporter = nullptr;
  PushMessaging* push = nullptr;
  LocalNotifications* notifications = nullptr;
  Attribution* attribution = nullptr;
  SocialSdk* social = nullptr;
  // The ad-mediation SDK; null: the game uses its local stand-in.
  AdSdk* ads = nullptr;
};

}  // namespace platform
