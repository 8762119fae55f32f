/*
 * Shows the result of an endless run, the best wave, the wave reached and a coin reward, and pays
 * that reward once per showing. Init only stores the values; OnShow clears the paid flag, writes
 * the texts, resets the pose and restarts the sequence built in OnCreate. Both buttons end in Pay,
 * which adds the coins and dismisses the dialog. The ad button gets there through a callback that
 * may come much later, so it checks the dialog's state again.
 */
#include "progression/trial/EndlessTrailResultDialog.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "services/ads/ADHelper.h"
#include "shell/GameCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "shell/tips/SlidingRewardBarPresenter.h"

BRISKTOR_COMPONENT(EndlessTrailResultDialog);

namespace {
// Start and end anchors for the coin count and the close button; each rises 50 units during the
// reveal.
constexpr engine::Vec2 kCoinsFrom{55, -87};
constexpr engine::Vec2 kCoinsTo{55, -37};
constexpr engine::Vec2 kCloseFrom{0, -530};
constexpr engine::Vec2 kCloseTo{0, -480};
}  // namespace

// Does not touch the texts, so values set while the dialog is already open appear only at the next
// refresh.
EndlessTrailResultDialog* EndlessTrailResultDialog::Init(int best, int reached, int coinCount,
                                                         std::function<void()> onDismissHandle) {
  rewardCoinCount = coinCount;
  bestWave = best;
  curMaxWave = reached;
  OnDismissHandle = std::move(onDismissHandle);
  return this;
}

// Bundles the current handles into a helper made anew for each call, so ResetPose and BuildShowAni
// work on the same set of parts.
SwordBannerReveal EndlessTrailResultDialog::Reveal() const {
  return {swordOne, swordTwo, circleWhite, circleGray, whiteBg, grayBg, bgImage};
}

void EndlessTrailResultDialog::OnCreate() {
  BaseDialog::OnCreate();
  // Keeps the multiplied amount in step with the sliding bar; the text changes whenever the bar
  // reports a new multiplier.
  if (slidingRewardBarPresenter)
    slidingRewardBarPresenter->CurrentRewardMultiple.Subscribe(
        *this, [this](const int& multiple) { ShowMultiple(multiple); });
  if (getRewardByAdButton) getRewardByAdButton->AddListener([this] { GetByAd(); });
  if (normalGetButton) normalGetButton->AddListener([this] { GetNormal(); });
  BuildShowAni();
}

void EndlessTrailResultDialog::Show() {
  ShowWithFade();
}

void EndlessTrailResultDialog::OnShow() {
  // Reopens payment for this showing; left set from the last one, it would make both buttons do
  // nothing.
  paid_ = false;
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  RefreshView();
  // Must come before Restart: the parts added in BuildShowAni have no reset callback there, so
  // they would otherwise start from their end pose.
  ResetPose();
  showAni.Restart();
}

void EndlessTrailResultDialog::RefreshView() {
  if (bestWaveText) bestWaveText->SetText(std::to_string(bestWave));
  if (curMaxWaveText) curMaxWaveText->SetText(std::to_string(curMaxWave));
  if (rewardCoinCountText) rewardCoinCountText->SetText(std::to_string(rewardCoinCount));
  if (closeBtnText)
    closeBtnText->SetText(I18N::TextWithArgs("only_element_key", {std::to_string(rewardCoinCount)}));
  // The multiplied amount of this showing, not of the last multiplier change.
  ShowMultiple(slidingRewardBarPresenter ? slidingRewardBarPresenter->GetRewardMultiple() : 1);
}

void EndlessTrailResultDialog::ShowMultiple(int multiple) {
  if (multipleCoinCountText) multipleCoinCountText->SetText(std::to_string(multiple * rewardCoinCount));
}

void EndlessTrailResultDialog::Pay(int coins) {
  // Set before the coins are added and the dialog closes, so a second click or a late ad result
  // finds the reward already taken.
  paid_ = true;
  if (GameCenter* root = GameCenter::IsNotNull() ? GameCenter::Instance() : nullptr)
    root->GetPackageManager().AddGoods(GoodsType::Coin, coins);
  Dismiss();
}

void EndlessTrailResultDialog::GetNormal() {
  if (paid_) return;
  GameHelper::PlayClickSoundAndVibration();
  Pay(rewardCoinCount);
}

void EndlessTrailResultDialog::GetByAd() {
  if (paid_) return;
  GameHelper::PlayClickSoundAndVibration();
  // Stops the bar at the click, so the multiplier the player saw is the one still there when the
  // ad ends.
  if (slidingRewardBarPresenter) slidingRewardBarPresenter->PauseAnimation();
  // The ad's answer can arrive after the dialog is destroyed; the handle lets the callback notice
  // that, which a captured this could not.
  engine::Handle<EndlessTrailResultDialog> self(this);
  TRVX::Ads::ADHelper::TryShow(TRVX::Ads::ADHelper::ManualADPlacementType::DoubleGold, [self](bool rewarded) {
    // No payment if the dialog is gone, the plain reward was taken meanwhile, or the dialog is no
    // longer showing.
    if (!self || self->paid_ || !self->IsShowing()) return;
    if (!rewarded) {
      // Without a reward the bar runs on and paid_ stays false, so the player can try again or
      // take the plain amount.
      if (self->slidingRewardBarPresenter) self->slidingRewardBarPresenter->PlayAnimation();
      return;
    }
    // Read only now, from the paused bar. With 40 coins and a multiplier of 3 the payment is 120;
    // without a bar the factor is 1 and it stays 40.
    const int multiple =
        self->slidingRewardBarPresenter ? self->slidingRewardBarPresenter->GetRewardMultiple() : 1;
    self->Pay(self->rewardCoinCount * multiple);
  });
}

void EndlessTrailResultDialog::OnDismiss() {
  if (OnDismissHandle) OnDismissHandle();
}

// Sets the values the tweens in BuildShowAni start from; a part animated there needs its start
// value here as well.
void EndlessTrailResultDialog::ResetPose() {
  Reveal().Reset();
  if (slidingRewardBarPresenter) slidingRewardBarPresenter->GetObject().SetLocalScale(engine::Vec3(0));
  if (getRewardByAdButton) getRewardByAdButton->GetObject().SetLocalScale(engine::Vec3(0));
  for (auto* group : {rewardCoinInfoCanvasGroup.Get(), closeBtnCanvasGroup.Get(), infoCg.Get()})
    if (group) group->alpha = 0;
  if (coinCountRectTrans) coinCountRectTrans->anchoredPosition = kCoinsFrom;
  if (closeBtnRectTrans) closeBtnRectTrans->anchoredPosition = kCloseFrom;
  if (title) title->GetObject().SetLocalScale(engine::Vec3(0));
}

void EndlessTrailResultDialog::BuildShowAni() {
  const float p = PTF;
  showAni = engine::Sequence();
  Reveal().Append(showAni, p);
  // The title and the info parts wait until the sword and banner reveal is over, so a longer
  // reveal moves everything after it.
  const float infoAt = SwordBannerReveal::kLength * p;
  const float infoFor = 3.75f * p;
  if (title)
    showAni.Insert(infoAt, engine::ScaleTo(title->GetObject(), 1.f, 2 * p).SetEase(engine::Ease::Linear));
  if (infoCg) showAni.Insert(infoAt, engine::ui::FadeTo(*infoCg, 1, infoFor));
  if (rewardCoinInfoCanvasGroup)
    showAni.Insert(infoAt,
                   engine::ui::FadeTo(*rewardCoinInfoCanvasGroup, 1, infoFor).SetEase(engine::Ease::Linear));
  if (coinCountRectTrans)
    showAni.Insert(
        infoAt,
        engine::ui::AnchorMoveTo(*coinCountRectTrans, kCoinsTo, infoFor).SetEase(engine::Ease::Linear));
  // A braced list needs one element type, so both handles are cast to their common base; an unset
  // one becomes null and is skipped.
  for (engine::Component* grows : {static_cast<engine::Component*>(slidingRewardBarPresenter.Get()),
                                   static_cast<engine::Component*>(getRewardByAdButton.Get())})
    if (grows)
      showAni.Insert(infoAt, engine::ScaleTo(grows->GetObject(), 1.f, infoFor).SetEase(engine::Ease::Linear));
  // The close button starts when the info parts have finished fading, 3.75 steps after infoAt.
  const float closeAt = infoAt + infoFor;
  if (closeBtnCanvasGroup) showAni.Insert(closeAt, engine::ui::FadeTo(*closeBtnCanvasGroup, 1, p));
  if (closeBtnRectTrans) showAni.Insert(closeAt, engine::ui::AnchorMoveTo(*closeBtnRectTrans, kCloseTo, p));
  // Kept after it finishes so OnShow can restart it, bound to the dialog, and run on unscaled
  // time.
  showAni.SetAutoKill(false).BoundTo(*this).Unscaled();
  showAni.Pause();
}
