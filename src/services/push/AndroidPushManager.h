#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/Task.h"
#include "foundation/Singleton.h"
#include "platform/PushMessaging.h"

// The device side of push: the push service's token and messages, the open URL of a tapped
// notification, the notification channel and the local notifications.
class AndroidPushManager : public Singleton<AndroidPushManager> {
 public:
  static constexpr const char* kSmallIcon = "icon_anroid_notification_small";
  // A message within this much game time of the listeners' registration launched the game.
  static constexpr double kLaunchMessageWindowSeconds = 0.3;
  static constexpr int kTokenRetries = 5;
  static constexpr int kChannelImportance = 3;

  AndroidPushManager();

  // Set-up, nobody waits: once the backend SDK family proved available, the push listeners,
  // the open-URL listener and the notification channel.
  void Init();
  void RegisterFirebaseListeners();
  void RegisterAndroidPushOpenURLListener();
  void RegisterNotificationChannel(const std::string& id, const std::string& name);

  void OnTokenReceived(const std::string& token);
  // Up to six POSTs of the token, the retries after 2, 12, 22, 32 and 42 s.
  void ReportToken(const std::string& token);
  void OnMessageReceived(const platform::PushMessage& message);

  // The open URL passed in by the platform, else the launch message's "open_url".
  std::optional<std::string> GetLastRespondedNotificationOpenUrl() const;
  // fireLocalMillis: local wall-clock time, milliseconds since 1970-01-01 00:00 local.
  void SendNotification(const std::string& title, const std::string& text, const std::string& customData,
                        int64_t fireLocalMillis);
  void ClearLocalNotification();
  std::string GetLastNotificationIntent();
  const std::optional<platform::PushMessage>& GetLastMessageReceivedEventArgs() const {
    return lastMessageReceivedEventArgs;
  }
  void OnNotificationReceivedCallback(const std::string& intentData);

 private:
  engine::Task<void> InitAsync();
  static engine::Task<void> ReportTokenAsync(std::string token);

  std::optional<platform::PushMessage> lastMessageReceivedEventArgs;
  std::string lastOnNewIntentOpenURL;
  double registerFirebaseListenersTime = 0;
};
