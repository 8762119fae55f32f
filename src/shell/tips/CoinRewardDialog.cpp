/*
 * Offers one coin amount through two buttons that both end in Pay, which marks the showing as paid
 * before it adds the coins and dismisses the dialog. The sliding bar feeds its multiple in through
 * a subscription, so the multiplied amount on screen follows the cursor. The video path pauses the
 * bar first and pays only when the ad reports a reward.
 */
#include "shell/tips/CoinRewardDialog.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/localization/I18N.h"
#include "services/ads/ADHelper.h"
#include "shell/GameCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "shell/tips/SlidingRewardBarPresenter.h"

void CoinRewardDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (slidingRewardBarPresenter)
    slidingRewardBarPresenter->CurrentRewardMultiple.Subscribe(
        *this, [this](const int& multiple) { ShowMultiple(multiple); });
  if (getRewardByAdButton) getRewardByAdButton->AddListener([this] { GetByAd(); });
  if (normalGetButton) normalGetButton->AddListener([this] { GetNormal(); });
}

void CoinRewardDialog::SetRewardCoins(int coins) {
  rewardCoinCount = coins;
  if (rewardCoinCountText) rewardCoinCountText->SetText(std::to_string(coins));
  if (closeBtnText) closeBtnText->SetText(I18N::TextWithArgs("only_element_key", {std::to_string(coins)}));
  // The multiplied amount is shown at once, not only when the cursor next changes zone.
  ShowMultiple(slidingRewardBarPresenter ? slidingRewardBarPresenter->GetRewardMultiple() : 1);
}

void CoinRewardDialog::ShowMultiple(int multiple) {
  if (multipleCoinCountText) multipleCoinCountText->SetText(std::to_string(multiple * rewardCoinCount));
}

void CoinRewardDialog::Pay(int coins) {
  paid_ = true;
  if (GameCenter* root = GameCenter::Existing()) root->GetPackageManager().AddGoods(GoodsType::Coin, coins);
  Dismiss();
}

void CoinRewardDialog::GetNormal() {
  if (paid_) return;
  GameHelper::PlayClickSoundAndVibration();
  Pay(rewardCoinCount);
}

void CoinRewardDialog::GetByAd() {
  if (paid_) return;
  GameHelper::PlayClickSoundAndVibration();
  if (slidingRewardBarPresenter) slidingRewardBarPresenter->PauseAnimation();
  engine::Handle<CoinRewardDialog> self(this);
  TRVX::Ads::ADHelper::TryShow(TRVX::Ads::ADHelper::ManualADPlacementType::DoubleGold, [self](bool rewarded) {
    // The ad answers later: by then the dialog may be destroyed, closed, or already paid through
    // the plain button.
    if (!self || self->paid_ || !self->IsShowing()) return;
    if (!rewarded) {
      // Without a reward the offer stays open, so the cursor moves again and either button can
      // still be used.
      if (self->slidingRewardBarPresenter) self->slidingRewardBarPresenter->PlayAnimation();
      return;
    }
    // The bar has been paused since the tap, so the multiple is the one the player stopped at: 50
    // coins at 4 pay 200.
    const int multiple =
        self->slidingRewardBarPresenter ? self->slidingRewardBarPresenter->GetRewardMultiple() : 1;
    self->Pay(self->rewardCoinCount * multiple);
  });
}
