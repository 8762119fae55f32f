/*
 * Registers itself with the UIManager on creation so that other code can reach it, and draws
 * whatever countdown it is told to. It keeps no time of its own: the caller passes the seconds on
 * each Show and ends the display with Hide.
 */
#include "progression/tower/CountDownUIPresenter.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "foundation/localization/I18N.h"
#include "shell/GameCenter.h"
#include "shell/hud/UIManager.h"

BRISKTOR_COMPONENT(CountDownUIPresenter);

void CountDownUIPresenter::OnCreate() {
  if (GameCenter* root = GameCenter::Existing()) root->GetUIManager().SetCountDownUIPresenter(this);
}

void CountDownUIPresenter::OnDestroy() {
  if (!GameCenter::IsNotNull()) return;
  UIManager& ui = GameCenter::Instance()->GetUIManager();
  // Withdraws its own registration but leaves that of another presenter which has since taken its
  // place.
  if (ui.GetCountDownUIPresenter() == this) ui.SetCountDownUIPresenter(nullptr);
}

void CountDownUIPresenter::Show(CountDownType countDownType, int countDownTime) {
  const bool giveUp = countDownType == CountDownType::GiveUp;
  if (countDownHint)
    countDownHint->SetText(I18N::Text(giveUp ? "give_up_challenge_key" : "start_challenge_key"));
  if (countDownObj) countDownObj->SetActive(true);
  if (countDown) countDown->SetText(std::to_string(countDownTime));
  // Set both ways on each call, so a StartFight countdown clears the hint left by a GiveUp one.
  if (giveUpHintObj) giveUpHintObj->SetActive(giveUp);
}

void CountDownUIPresenter::Hide() {
  if (countDownObj) countDownObj->SetActive(false);
}

bool CountDownUIPresenter::IsShowing() const {
  return countDownObj && countDownObj->ActiveSelf();
}
