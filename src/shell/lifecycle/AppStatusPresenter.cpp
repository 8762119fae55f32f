/*
 * Carries the device's pause and resume into the game; focus changes and quitting are only logged.
 * On the way out the steps run in a fixed order: the notification is posted, the root saves if
 * there is one, then the two analytics services are told. On the way back the "enter" event is
 * sent first, and isFirstRun_ then decides whether the foreground notification follows.
 */
#include "shell/lifecycle/AppStatusPresenter.h"

#include "engine/core/Log.h"
#include "foundation/NotificationCenter.h"
#include "services/analytics/ServerLogManager.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/helper/GameHelper.h"

namespace {

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void AppStatusPresenter::OnCreate() {
  // Arms the one-time skip in EnterForeground.
  isFirstRun_ = true;
}

void AppStatusPresenter::OnPause(bool paused) {
  engine::LogInfo("OnApplicationPause pause : {}", BoolText(paused));
  if (paused) {
    EnterBackground();
  } else {
    EnterForeground();
  }
}

void AppStatusPresenter::OnFocus(bool focused) {
  engine::LogInfo("OnApplicationFocus focus : {}", BoolText(focused));
}

void AppStatusPresenter::OnQuit() {
  engine::LogInfo("OnApplicationQuit");
}

void AppStatusPresenter::EnterBackground() {
  NotificationCenter::DefaultCenter().PostNotification(
      NotificationCenter::Name::ApplicationDidEnterBackground);
  // Never creates the root: a pause during start-up has nothing to save.
  if (GameCenter* root = GameCenter::Existing()) root->Save();
  Tracker::Send("game", "status", "leave", std::nullopt, GameHelper::CurrentProgressDict());
  ServerLogManager::OnAppPause();
}

void AppStatusPresenter::EnterForeground() {
  // Sent ahead of the first-run test, so the resume at launch counts as an "enter" too.
  Tracker::Send("game", "status", "enter", std::nullopt, GameHelper::CurrentProgressDict());
  // The resume reported right after launch is not a return from the background.
  if (isFirstRun_) {
    // Cleared by the first resume, so the second and later ones post the notification.
    isFirstRun_ = false;
    return;
  }
  NotificationCenter::DefaultCenter().PostNotification(
      NotificationCenter::Name::ApplicationDidEnterForeground);
}
