/*
 * Runs the choice the player gets after dying. Show picks one of the two revive buttons, fades in
 * and starts a tween for the ring and a one-second timer for the number; the way home appears when
 * the count reaches zero. The three button handlers call out through the hooks in `revival`, so
 * these must be filled in before Show. Each path that ends the dialog goes through Dismiss, which
 * stops the timer.
 */
#include "shell/dialog/GameOverDialog.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "progression/quest/QuestsManager.h"
#include "services/ads/ADHelper.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/helper/GameHelper.h"

BRISKTOR_COMPONENT(GameOverDialog);

namespace {

void SendDeadAlert(std::string_view label) {
  Tracker::Send("game", "dead_alert", label, std::nullopt, GameHelper::CurrentProgressDict());
}

bool StatueQuestFinished() {
  // With no GameCenter the quest counts as unfinished, and going home opens no upgrade dialog.
  GameCenter* root = GameCenter::Instance();
  return root && root->GetQuestsManager().QuestIDFinished(GameOverDialog::kStatueQuestId);
}

}  // namespace

void GameOverDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (rebornButton) rebornButton->AddListener([this] { ReturnHome(); });
  if (rebornInSituButton) rebornInSituButton->AddListener([this] { ReviveFree(); });
  if (rebornInSituByAdButton) rebornInSituByAdButton->AddListener([this] { ReviveByVideo(); });
}

void GameOverDialog::Show() {
  RefreshView();
  ShowWithFade();
  StartCountDown();
}

void GameOverDialog::OnShow() {
  SendDeadAlert("show");
}

void GameOverDialog::Dismiss() {
  // The dialog outlives its dismissal, so without this the timer could go on ticking behind it.
  timer_.Cancel();
  DismissImmediately();
}

void GameOverDialog::RefreshView() {
  // An unset hook means no free revive, so the video button shows.
  const bool free = revival.canRebornFree && revival.canRebornFree();
  if (rebornInSituButton) rebornInSituButton->GetObject().SetActive(free);
  if (rebornInSituByAdButton) rebornInSituByAdButton->GetObject().SetActive(!free);
}

void GameOverDialog::StartCountDown() {
  timer_.Cancel();
  // The first tick comes at once, so 4 is never seen: 3 shows immediately, 2 after one second, 1
  // after two, and at three seconds zero swaps the ring for the home button, just as the ring runs
  // empty.
  count_ = kCountFrom;
  if (rebornBtnObj) rebornBtnObj->SetActive(false);
  if (circle) {
    circle->GetObject().SetActive(true);
    circle->fillAmount = 1;
    // A tween left from an earlier showing would pull fillAmount against the new one.
    emptying_.Kill();
    emptying_ = engine::ui::FillTo(*circle, 0, kCountDownSeconds).SetEase(engine::Ease::Linear).Unscaled();
  }
  timer_ = engine::Every(1).FirstAtOnce().Unscaled().BoundTo(*this).Do([this] { Tick(); });
}

void GameOverDialog::Tick() {
  --count_;
  if (count_ <= 0) {
    if (circle) circle->GetObject().SetActive(false);
    if (rebornBtnObj) rebornBtnObj->SetActive(true);
  } else if (countDown) {
    countDown->SetText(std::to_string(count_));
  }
}

void GameOverDialog::ReturnHome() {
  if (revival.reborn) revival.reborn();
  SendDeadAlert("clicked_return_home");
  if (StatueQuestFinished() && revival.openStatueUpgrade) revival.openStatueUpgrade();
  Dismiss();
}

void GameOverDialog::ReviveFree() {
  if (revival.rebornInSitu) revival.rebornInSitu(true);
  SendDeadAlert("clicked_revive");
  Dismiss();
}

void GameOverDialog::ReviveByVideo() {
  SendDeadAlert("clicked_revive");
  // The video's answer can arrive after the dialog is gone; the handle then tests empty, where a
  // captured `this` would dangle.
  engine::Handle<GameOverDialog> self(this);
  TRVX::Ads::ADHelper::TryShow(TRVX::Ads::ADHelper::ManualADPlacementType::ReviveImmediately,
                               [self](bool rewarded) {
                                 if (!rewarded || !self)
                                   return;  // a video closed early leaves the dialog as it was
                                 if (self->revival.rebornInSitu) self->revival.rebornInSitu(false);
                                 self->Dismiss();
                               });
}
