#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/SingletonMono.h"

class IPushPerformListener;

// The push facade the game talks to: push set-up, the open URL of the message or notification
// that opened the game (logged once, never opened), local notifications, and the app's
// lifecycle entries in the own event log.
class PushManager : public SingletonMono<PushManager> {
 public:
  static constexpr const char* kFullTypeName = "PushManager";
  enum class NotificationAuthStatus { Authorized = 0, Denied = 1, NotDetermined = 2 };
  static constexpr const char* kOpenUrlScheme = "local:";

  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void TryInit();
  void ReportPushAuthStatus() {}
  void RequestDeviceTokenAuthorizationAndReport() {}
  void TryRequestNotificationAuth() {}
  NotificationAuthStatus GetNotificationAuthStatus() const { return NotificationAuthStatus::Authorized; }

  std::optional<std::string> GetLastPushOpenUrl() const;
  // Reports a new "local:" open URL; the same one again only when `requestIfNeed`.
  void OnReceiveNotificationResponseInternal(bool requestIfNeed);
  void OnReceiveNotificationResponse(const std::string& message);
  // Once per process, repeating the last report.
  void RequestPerformIfNeed();
  void SetPushPerformListener(std::shared_ptr<IPushPerformListener> listener);
  // The entry ("push", "perform", openURL) goes into the next upload at once.
  static void SendPushPerformLog(const std::string& openURL);

  void SendNotification(const std::string& title, const std::string& text, const std::string& customData,
                        int64_t fireLocalMillis);
  void ClearLocalNotification();

 private:
  std::shared_ptr<IPushPerformListener> pushPerformListeners;
  std::string lastSendedOpenURL;
  bool performFlag = false;
};
