#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/time/TimerHandle.h"
#include "engine/time/Tween.h"
#include "shell/dialog/BaseDialog.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// Shown when the player falls: revive where you fell, free once every 300 s or else after a
// rewarded video, and, once a 3 s countdown has emptied its ring, go home. The countdown runs
// on real time. Its buttons make no click sound. Stays loaded for the next death.
class GameOverDialog : public BaseDialog {
 public:
  // What the dialog asks of play, handed in by the player's death handling until the player
  // and the statue answer themselves: PlayerPresenter.CanRebornFree, Reborn and
  // RebornInSitu, and the statue's upgrade dialog that going home opens once quest "31" is
  // done (StatueInfoDialog.Init with the statue's refresh and the finger, then Show).
  struct RevivalHooks {
    std::function<bool()> canRebornFree;
    std::function<void()> reborn;
    std::function<void(bool free)> rebornInSitu;
    std::function<void()> openStatueUpgrade;
  };
  static constexpr int kCountFrom = 4;
  static constexpr float kCountDownSeconds = 3;
  static constexpr const char* kStatueQuestId = "31";

  engine::Handle<engine::ui::Button> rebornButton;  // home
  engine::Handle<engine::Object> rebornBtnObj;      // holds it; hidden during the countdown
  engine::Handle<engine::ui::Button> rebornInSituButton;
  engine::Handle<engine::ui::Button> rebornInSituByAdButton;
  engine::Handle<engine::ui::Image> circle;  // radially filled, empties with the countdown
  engine::Handle<engine::ui::Text> countDown;

  RevivalHooks revival;

  // Chooses the revive button, fades in and starts the countdown.
  void Show() override;
  void Dismiss() override;
  // The free revive when it is available, the video revive otherwise.
  void RefreshView();
  void StartCountDown();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDismiss() override {}

 private:
  void Tick();
  void ReturnHome();
  void ReviveFree();
  void ReviveByVideo();

  engine::TimerHandle timer_;
  engine::Tween emptying_;
  int count_ = 0;

  BOOST_DESCRIBE_CLASS(GameOverDialog, (BaseDialog),
                       (rebornButton, rebornBtnObj, rebornInSituButton, rebornInSituByAdButton, circle,
                        countDown),
                       (), ())
};
