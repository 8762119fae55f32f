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
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/tips/SlidingRewardBarPresenter.h"

BRISKTOR_COMPONENT(EndlessTrailResultDialog);

namespace {
constexpr engine::Vec2 kCoinsFrom{55, -87};
constexpr engine::Vec2 kCoinsTo{55, -37};
constexpr engine::Vec2 kCloseFrom{0, -530};
constexpr engine::Vec2 kCloseTo{0, -480};
}  // namespace

EndlessTrailResultDialog* EndlessTrailResultDialog::Init(int best, int reached, int coinCount,
                                                         std::function<void()> onDismissHandle) {
  coinCount_ = coinCount;
  bestWave = best;
  curMaxWave = reached;
  OnDismissHandle = std::move(onDismissHandle);
  return this;
}

SwordBannerReveal EndlessTrailResultDialog::Reveal() const {
  return {swordOne, swordTwo, circleWhite, circleGray, whiteBg, grayBg, bgImage};
}

void EndlessTrailResultDialog::OnCreate() {
  CoinRewardDialog::OnCreate();
  BuildShowAni();
}

void EndlessTrailResultDialog::Show() {
  ShowWithFade();
}

void EndlessTrailResultDialog::OnShow() {
  ResetPayment();
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  RefreshView();
  ResetPose();
  showAni.Restart();
}

void EndlessTrailResultDialog::RefreshView() {
  if (bestWaveText) bestWaveText->SetText(std::to_string(bestWave));
  if (curMaxWaveText) curMaxWaveText->SetText(std::to_string(curMaxWave));
  SetRewardCoins(coinCount_);
}

void EndlessTrailResultDialog::OnDismiss() {
  if (OnDismissHandle) OnDismissHandle();
}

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
  Reveal().Insert(showAni, 0, p);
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
  for (engine::Component* grows : {static_cast<engine::Component*>(slidingRewardBarPresenter.Get()),
                                   static_cast<engine::Component*>(getRewardByAdButton.Get())})
    if (grows)
      showAni.Insert(infoAt, engine::ScaleTo(grows->GetObject(), 1.f, infoFor).SetEase(engine::Ease::Linear));
  const float closeAt = infoAt + infoFor;
  if (closeBtnCanvasGroup) showAni.Insert(closeAt, engine::ui::FadeTo(*closeBtnCanvasGroup, 1, p));
  if (closeBtnRectTrans) showAni.Insert(closeAt, engine::ui::AnchorMoveTo(*closeBtnRectTrans, kCloseTo, p));
  showAni.SetAutoKill(false).BoundTo(*this).Unscaled();
  showAni.Pause();
}
