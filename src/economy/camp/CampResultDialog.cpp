#include "economy/camp/CampResultDialog.h"

#include <string>

#include "economy/camp/CampLevelView.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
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
#include "shell/tips/StarAniPresenter.h"

BRISKTOR_COMPONENT(CampResultDialog);

CampResultDialog& CampResultDialog::Init(const CampSo& record, std::function<void()> onDismissHandle) {
  campSo = record;
  hasCampSo_ = true;
  OnDismissHandle = std::move(onDismissHandle);
  paid_ = false;
  return *this;
}

void CampResultDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (slidingRewardBarPresenter)
    slidingRewardBarPresenter->CurrentRewardMultiple.Subscribe(
        *this, [this](const int& multiple) { ShowMultiple(multiple); });
  if (getRewardByAdButton) getRewardByAdButton->AddListener([this] { GetByAd(); });
  if (normalGetButton) normalGetButton->AddListener([this] { GetNormal(); });
  BuildShowAni();
}

void CampResultDialog::Show() {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  RefreshView();
  ResetPose();
  showAni.Restart();
  ShowWithFade();
}

void CampResultDialog::RefreshView() {
  if (!hasCampSo_) return;
  CampLevelView::FillEnemyIcons(horizontalLayoutGroup.Get(), enemyInfoParent.Get(), enemyInfoObj.Get(),
                                campSo.CompleteEnemyConfigs);
  const int* coins = campSo.CompleteLoots.Find(GoodsType::Coin);
  rewardCoinCount = coins ? *coins : 0;
  CampLevelView::FillLoots(lootParent.Get(), campSo.CompleteLoots, true);
  if (rewardCoinCountText) rewardCoinCountText->SetText(std::to_string(rewardCoinCount));
  if (closeBtnText)
    closeBtnText->SetText(I18N::TextWithArgs("only_element_key", {std::to_string(rewardCoinCount)}));
  ShowMultiple(slidingRewardBarPresenter ? slidingRewardBarPresenter->GetRewardMultiple() : 1);
}

void CampResultDialog::ShowMultiple(int multiple) {
  if (multipleCoinCountText) multipleCoinCountText->SetText(std::to_string(multiple * rewardCoinCount));
}

void CampResultDialog::Pay(int coins) {
  paid_ = true;
  if (GameCenter* root = GameCenter::IsNotNull() ? GameCenter::Instance() : nullptr)
    root->GetPackageManager().AddGoods(GoodsType::Coin, coins);
  Dismiss();
}

void CampResultDialog::GetNormal() {
  if (paid_) return;
  GameHelper::PlayClickSoundAndVibration();
  Pay(rewardCoinCount);
}

void CampResultDialog::GetByAd() {
  if (paid_) return;
  GameHelper::PlayClickSoundAndVibration();
  if (slidingRewardBarPresenter) slidingRewardBarPresenter->PauseAnimation();
  engine::Handle<CampResultDialog> self(this);
  TRVX::Ads::ADHelper::TryShow(TRVX::Ads::ADHelper::ManualADPlacementType::DoubleGold, [self](bool rewarded) {
    if (!self || self->paid_) return;
    if (!rewarded) {
      if (self->slidingRewardBarPresenter) self->slidingRewardBarPresenter->PlayAnimation();
      return;
    }
    const int multiple =
        self->slidingRewardBarPresenter ? self->slidingRewardBarPresenter->GetRewardMultiple() : 1;
    self->Pay(self->rewardCoinCount * multiple);
  });
}

void CampResultDialog::OnDismiss() {
  if (lightTrans) engine::KillTweensOf(*lightTrans);
  if (OnDismissHandle) OnDismissHandle();
}

void CampResultDialog::ResetPose() {
  if (swordOne) swordOne->SetLocalRotation(engine::Euler(0, 0, -60));
  if (swordTwo) swordTwo->SetLocalRotation(engine::Euler(0, 0, 60));
  if (bgImage) bgImage->SetLocalScale(engine::Vec3(0.3f, 0.23f, 1));
  for (auto* group : {lootObjsCanvasGroup.Get(), enemyIconCanvasGroup.Get(), rewardCoinInfoCanvasGroup.Get(),
                      closeBtnCanvasGroup.Get()})
    if (group) group->alpha = 0;
  if (slidingRewardBarPresenter) slidingRewardBarPresenter->GetObject().SetLocalScale(engine::Vec3(0));
  if (getRewardByAdButton) getRewardByAdButton->GetObject().SetLocalScale(engine::Vec3(0));
  if (lightTrans) {
    engine::KillTweensOf(*lightTrans);
    lightTrans->SetActive(false);
    lightTrans->SetLocalRotation(engine::Euler(0, 0, 0));
  }
  if (starAniPresenter) starAniPresenter->ResetState();
}

void CampResultDialog::BuildShowAni() {
  const float p = PTF;
  showAni = engine::Sequence();
  if (swordOne) showAni.Insert(p, engine::LocalRotateTo(*swordOne, {0, 0, 0}, 3 * p));
  if (swordTwo) showAni.Insert(p, engine::LocalRotateTo(*swordTwo, {0, 0, 0}, 3 * p));
  if (bgImage) showAni.Insert(7 * p, engine::ScaleTo(*bgImage, 1.f, 5 * p).SetEase(engine::Ease::Linear));
  const float lootAt = 14.25f * p;
  for (auto* group : {lootObjsCanvasGroup.Get(), enemyIconCanvasGroup.Get(), rewardCoinInfoCanvasGroup.Get()})
    if (group) showAni.Insert(lootAt, engine::ui::FadeTo(*group, 1, 3.75f * p).SetEase(engine::Ease::Linear));
  if (slidingRewardBarPresenter)
    showAni.Insert(lootAt, engine::ScaleTo(slidingRewardBarPresenter->GetObject(), 1.f, 3.75f * p)
                               .SetEase(engine::Ease::Linear));
  if (getRewardByAdButton)
    showAni.Insert(
        lootAt,
        engine::ScaleTo(getRewardByAdButton->GetObject(), 1.f, 3.75f * p).SetEase(engine::Ease::Linear));
  showAni.InsertCallback(23 * p, [this] {
    if (!lightTrans) return;
    lightTrans->SetActive(true);
    engine::LocalRotateTo(*lightTrans, {0, 0, 360}, 2.0, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .BoundTo(*this)
        .Unscaled();
  });
  showAni.InsertCallback(24 * p, [this] {
    if (starAniPresenter) starAniPresenter->PlayAni();
  });
  if (closeBtnCanvasGroup) showAni.Insert(24 * p, engine::ui::FadeTo(*closeBtnCanvasGroup, 1, p));
  showAni.SetAutoKill(false).BoundTo(*this).Unscaled();
  showAni.Pause();
}
