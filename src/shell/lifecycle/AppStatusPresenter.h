#pragma once
#include "foundation/SingletonMono.h"

// Turns the device's pause and resume into the game's: going to the background saves the game
// (the only place that does) and tells the rest through the notification hub; coming back tells
// it again, except for the resume the device reports right after launch.
class AppStatusPresenter : public SingletonMono<AppStatusPresenter> {
 public:
  static constexpr const char* kFullTypeName = "AppStatusPresenter";

  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;

 private:
  void EnterBackground();
  void EnterForeground();

  bool isFirstRun_ = true;
};
