/*
 * Turns app lifecycle events and push callbacks into log entries and listener calls. Start, return
 * to the foreground and an accepted push message all lead to
 * OnReceiveNotificationResponseInternal, which looks up the current open URL and drops one it has
 * just reported. Device work is passed on to AndroidPushManager.
 */
#include "services/push/PushManager.h"

#include "engine/core/Log.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/log/LogEvent.h"
#include "services/analytics/ServerLogManager.h"
#include "services/analytics/Tracker.h"
#include "services/push/AndroidPushManager.h"
#include "services/push/IPushPerformListener.h"

void PushManager::OnStart() {
  GetObject().SetName(kFullTypeName);
  OnReceiveNotificationResponseInternal(false);
}

void PushManager::OnPause(bool paused) {
  if (paused) {
    Tracker::Send("app", "lifecycle", "enter_background");
    return;
  }
  Tracker::Send("app", "lifecycle", "enter_foreground");
  // A notification tapped while the game was in the background has its URL picked up here.
  OnReceiveNotificationResponseInternal(false);
}

void PushManager::OnQuit() {
  Tracker::Send("app", "lifecycle", "terminate");
  // Nothing uploads after this; stored, it goes out with the next launch.
  ServerLogManager::Save();
}

void PushManager::TryInit() {
  try {
    AndroidPushManager::Instance().Init();
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
  }
}

// A failed look-up is handled here and then reads as no URL.
std::optional<std::string> PushManager::GetLastPushOpenUrl() const {
  try {
    return AndroidPushManager::Instance().GetLastRespondedNotificationOpenUrl();
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
    return std::nullopt;
  }
}

void PushManager::OnReceiveNotificationResponseInternal(bool requestIfNeed) {
  try {
    const std::optional<std::string> openURL = GetLastPushOpenUrl();
    engine::LogInfo("PushManager >> OnReceiveNotificationResponse | openURL:{}", openURL.value_or(""));
    if (!openURL || !openURL->starts_with(kOpenUrlScheme)) return;
    // The platform side keeps returning the same URL, so without this check every return to the
    // foreground would log it again. "local:a" at start is reported, "local:a" on resume is not,
    // "local:b" is.
    if (*openURL == lastSendedOpenURL && !requestIfNeed) return;
    // Remembered before the log and the listener, so an exception in either does not cause a
    // repeat on the next resume.
    lastSendedOpenURL = *openURL;
    SendPushPerformLog(*openURL);
    if (pushPerformListeners) pushPerformListeners->OnReceiveNotificationResponse(*openURL);
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
  }
}

void PushManager::OnReceiveNotificationResponse(const std::string&) {
  OnReceiveNotificationResponseInternal(false);
}

void PushManager::RequestPerformIfNeed() {
  if (performFlag) return;
  // Set before the look-up, so the one request is spent even if no URL is there yet.
  performFlag = true;
  OnReceiveNotificationResponseInternal(true);
}

// Holds one listener, replacing the previous one. A URL reported earlier is not replayed here;
// RequestPerformIfNeed does that.
void PushManager::SetPushPerformListener(std::shared_ptr<IPushPerformListener> listener) {
  pushPerformListeners = std::move(listener);
}

void PushManager::SendPushPerformLog(const std::string& openURL) {
  engine::LogInfo("PushManager >> SendPushPerformLog | openURL:{}", openURL);
  LogEvent entry;
  entry.event = "push";
  entry.label = "perform";
  entry.openURL = openURL;
  Tracker::ForceServerLog(std::move(entry));
  engine::LogInfo("PushManager >> SendPushPerformLog | Sended");
}

void PushManager::SendNotification(const std::string& title, const std::string& text,
                                   const std::string& customData, int64_t fireLocalMillis) {
  AndroidPushManager::Instance().SendNotification(title, text, customData, fireLocalMillis);
}

void PushManager::ClearLocalNotification() {
  AndroidPushManager::Instance().ClearLocalNotification();
}
