/*
 * Connects the push SDK and the local notifications to PushManager. InitAsync waits for Firebase
 * and then installs the listeners, whose callbacks go through OnMainThread and leave their results
 * in the singleton. PushManager later reads the open URL from that state, so a callback has to
 * store its data before it notifies. Tokens take a separate path, posted to the backend with
 * retries. Where the platform offers no push or notification service, the calls that need it do
 * nothing.
 */
#include "services/push/AndroidPushManager.h"

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Wait.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/device/BaseUtilities.h"
#include "foundation/network/NetworkHelper.h"
#include "platform/LocalNotifications.h"
#include "services/push/IAndroidPushOpenURLListener.h"
#include "services/push/PushManager.h"
#include "services/sdk/FirebaseHelper.h"
#include "services/sdk/SdkCallback.h"

namespace {

double GameTime() {
  return engine::Context::Current().GetClock().Time();
}

}  // namespace

AndroidPushManager::AndroidPushManager() : registerFirebaseListenersTime(GameTime()) {}

void AndroidPushManager::Init() {
  InitAsync();
}

// The task is dropped by Init, so failures are handled in here; no caller could catch them.
engine::Task<void> AndroidPushManager::InitAsync() {
  try {
    FirebaseHelper::Init();
    engine::Task<void> ready = FirebaseHelper::WaitInitFinish();
    co_await ready;
    if (!FirebaseHelper::IsAvailable()) co_return;
    // Taken again after the wait for Firebase, so that the launch message window starts at
    // registration and is not used up by a slow SDK start.
    registerFirebaseListenersTime = GameTime();
    RegisterFirebaseListeners();
    RegisterAndroidPushOpenURLListener();
    const std::string product = BaseUtilities::AppName();
    // The channel id has to equal the channelId set in SendNotification; both use the app name.
    RegisterNotificationChannel(product, product);
  } catch (const engine::TaskCancelled&) {
    throw;
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
  }
}

void AndroidPushManager::RegisterFirebaseListeners() {
  platform::PushMessaging* push = OutsideSdks().push;
  if (!push) return;
  push->SetTokenListener(
      OnMainThread<const std::string&>([](const std::string& token) { Instance().OnTokenReceived(token); }));
  push->SetMessageListener(OnMainThread<const platform::PushMessage&>(
      [](const platform::PushMessage& message) { Instance().OnMessageReceived(message); }));
}

void AndroidPushManager::RegisterAndroidPushOpenURLListener() {
  platform::PushMessaging* push = OutsideSdks().push;
  if (!push) return;
  // A local object, therefore captured by value below: the stored callback outlives this method.
  IAndroidPushOpenURLListener listener;
  listener.OnOpenURLAction = [](const std::string& openURL) {
    // Only remembered here. PushManager picks it up at its next look, for example when the game
    // returns to the foreground. An empty URL does not erase an earlier one.
    if (!openURL.empty()) Instance().lastOnNewIntentOpenURL = openURL;
  };
  push->SetOpenUrlListener(OnMainThread<const std::string&>(
      [listener](const std::string& openURL) { listener.OnOpenURL(openURL); }));
}

void AndroidPushManager::RegisterNotificationChannel(const std::string& id, const std::string& name) {
  if (platform::LocalNotifications* notifications = OutsideSdks().notifications)
    notifications->RegisterChannel(id, name, name, kChannelImportance);
}

void AndroidPushManager::OnTokenReceived(const std::string& token) {
  ReportToken(token);
}

void AndroidPushManager::ReportToken(const std::string& token) {
  ReportTokenAsync(token);
}

// Takes the token by value because the coroutine runs on after its caller's string may be gone.
engine::Task<void> AndroidPushManager::ReportTokenAsync(std::string token) {
  if (token.empty()) co_return;
  for (int retries = 0;; ++retries) {
    engine::LogInfo("AndroidPushManager >> Try Report Token | Retry : {}", retries);
    // Carries the error text out of the handler, since the pause before the next try cannot be
    // awaited inside a catch block.
    std::string failure;
    try {
      engine::Task<platform::HttpResponse> sent =
          NetworkHelper::Post(URLHelper::PUSH_TOKEN, {}, {{"token", token}, {"enabled", true}});
      co_await sent;
      engine::LogInfo("AndroidPushManager >> Report Token Finish!");
      co_return;
    } catch (const engine::TaskCancelled&) {
      throw;
    } catch (const std::exception& e) {
      failure = e.what();
    }
    engine::LogInfo("AndroidPushManager >> Fail Report Token | e : {}", failure);
    // The first try has retries 0, so the sixth failure, with retries 5, gives up.
    if (retries >= kTokenRetries) {
      engine::LogInfo("AndroidPushManager >> Try Report Token Over MAX");
      co_return;
    }
    // In milliseconds: retries 0 waits 2000, retries 3 waits 32000.
    engine::Wait pause = engine::Milliseconds(retries * 10000 + 2000);
    co_await pause;
  }
}

void AndroidPushManager::OnMessageReceived(const platform::PushMessage& message) {
  try {
    // The first accepted message is kept for the life of this object, and later ones are dropped.
    if (lastMessageReceivedEventArgs) return;
    // Only the message that launched the game arrives this early; later ones are not acted on.
    if (GameTime() - registerFirebaseListenersTime >= kLaunchMessageWindowSeconds) return;
    lastMessageReceivedEventArgs = message;
    // The getter prefers this URL over the message's own, so an older one must be cleared for the
    // new message to count.
    lastOnNewIntentOpenURL.clear();
    // Comes last because PushManager calls straight back into GetLastRespondedNotificationOpenUrl.
    // The argument is ignored there.
    PushManager::Instance()->OnReceiveNotificationResponse({});
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
  }
}

// A message without "open_url" gives nullopt, the same as no message at all.
std::optional<std::string> AndroidPushManager::GetLastRespondedNotificationOpenUrl() const {
  if (!lastOnNewIntentOpenURL.empty()) return lastOnNewIntentOpenURL;
  if (!lastMessageReceivedEventArgs) return std::nullopt;
  const auto& data = lastMessageReceivedEventArgs->data;
  const auto openUrl = data.find("open_url");
  if (openUrl == data.end()) return std::nullopt;
  return openUrl->second;
}

void AndroidPushManager::SendNotification(const std::string& title, const std::string& text,
                                          const std::string& customData, int64_t fireLocalMillis) {
  platform::LocalNotifications* notifications = OutsideSdks().notifications;
  if (!notifications) return;
  platform::LocalNotification notification;
  notification.channelId = BaseUtilities::AppName();
  notification.title = title;
  notification.text = text;
  notification.smallIcon = kSmallIcon;
  notification.fireLocalMillis = fireLocalMillis;
  notification.intentData = customData;
  notifications->Schedule(notification);
}

void AndroidPushManager::ClearLocalNotification() {
  if (platform::LocalNotifications* notifications = OutsideSdks().notifications) notifications->CancelAll();
}

// Empty when the platform has no notification service.
std::string AndroidPushManager::GetLastNotificationIntent() {
  platform::LocalNotifications* notifications = OutsideSdks().notifications;
  return notifications ? notifications->LastIntentData() : std::string();
}

void AndroidPushManager::OnNotificationReceivedCallback(const std::string& intentData) {
  engine::LogInfo("AndroidPushManager >> OnNotificationReceived | data : {}", intentData);
}
