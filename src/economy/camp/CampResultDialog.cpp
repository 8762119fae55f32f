/*
 * Shows the result of a cleared camp level and plays its entrance. Init stores the record and the
 * dismiss callback, and Show refills the view, resets the pose and restarts the timeline. That
 * timeline is built once in OnCreate and replayed on later shows, so ResetPose has to restore the
 * state its tweens start from. The spinning light is a separate endless tween, and both ResetPose
 * and OnDismiss stop it.
 */
#include "economy/camp/CampResultDialog.h"

#include <string>

#include "economy/camp/CampLevelView.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/tips/SlidingRewardBarPresenter.h"
#include "shell/tips/StarAniPresenter.h"

BRISKTOR_COMPONENT(CampResultDialog);

CampResultDialog& CampResultDialog::Init(const CampSo& record, std::function<void()> onDismissHandle) {
  campSo = record;
  hasCampSo_ = true;
  OnDismissHandle = std::move(onDismissHandle);
  ResetPayment();
  return *this;
}

void CampResultDialog::OnCreate() {
  CoinRewardDialog::OnCreate();
  BuildShowAni();
}

void CampResultDialog::Show() {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  // The view and the pose are set before the timeline restarts, so the fades begin from hidden
  // groups and not from the end state of an earlier show.
  RefreshView();
  ResetPose();
  showAni.Restart();
  ShowWithFade();
}

void CampResultDialog::RefreshView() {
  if (!hasCampSo_) return;
  CampLevelView::FillEnemyIcons(horizontalLayoutGroup.Get(), enemyInfoParent.Get(), enemyInfoObj.Get(),
                                campSo.CompleteEnemyConfigs);
  // A level without a coin entry yields null here and is paid as 0 coins.
  const int* coins = campSo.CompleteLoots.Find(GoodsType::Coin);
  CampLevelView::FillLoots(lootParent.Get(), campSo.CompleteLoots, true);
  SetRewardCoins(coins ? *coins : 0);
}

void CampResultDialog::OnDismiss() {
  // The spin loops without end and is not part of showAni, so it is killed by its target before
  // the callback runs.
  if (lightTrans) engine::KillTweensOf(*lightTrans);
  if (OnDismissHandle) OnDismissHandle();
}

void CampResultDialog::ResetPose() {
  CampLevelView::ResetOpening(swordOne.Get(), swordTwo.Get(), bgImage.Get());
  for (auto* group : {lootObjsCanvasGroup.Get(), enemyIconCanvasGroup.Get(), rewardCoinInfoCanvasGroup.Get(),
                      closeBtnCanvasGroup.Get()})
    if (group) group->alpha = 0;
  if (slidingRewardBarPresenter) slidingRewardBarPresenter->GetObject().SetLocalScale(engine::Vec3(0));
  if (getRewardByAdButton) getRewardByAdButton->GetObject().SetLocalScale(engine::Vec3(0));
  if (lightTrans) {
    // The kill comes before the rotation is reset, since a spin still running from an earlier show
    // would turn the light again.
    engine::KillTweensOf(*lightTrans);
    lightTrans->SetActive(false);
    lightTrans->SetLocalRotation(engine::Euler(0, 0, 0));
  }
  if (starAniPresenter) starAniPresenter->ResetState();
}

void CampResultDialog::BuildShowAni() {
  const float p = PTF;
  showAni = engine::Sequence();
  CampLevelView::AddOpening(showAni, swordOne.Get(), swordTwo.Get(), bgImage.Get(), p);
  // Times are multiples of PTF: 14.25 * 0.06 puts this at 0.855 s, and the 0.225 s fades and
  // scalings end at 1.08 s. The light follows at 1.38 s, the stars and the close group at 1.44 s.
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
  // Without auto-kill the finished sequence stays usable for the next Restart, and the pause keeps
  // it from playing before Show.
  showAni.SetAutoKill(false).BoundTo(*this).Unscaled();
  showAni.Pause();
}
