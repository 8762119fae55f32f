/*
 * Fills the tower victory dialog and plays its opening animation. Init stores the tower's data and
 * the dismiss callback, and Show then refreshes the rows and restarts a sequence that OnCreate
 * built once. The sequence's first callback puts the parts into their start pose, so each showing
 * begins from the same picture. Coins and payment go through the CoinRewardDialog base, which gets
 * its amount from RefreshView.
 */
#include "progression/tower/TowerVictoryDialog.h"

#include <string>

#include "data/TowerInfoSo.h"
#include "economy/camp/CampLevelView.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/tips/SlidingRewardBarPresenter.h"

BRISKTOR_COMPONENT(TowerVictoryDialog);

namespace {

// The banner's size before and after it opens; the start value is also the fallback the tween
// reads when the banner is gone.
constexpr engine::Vec2 kBannerStart{205, 102};
constexpr engine::Vec2 kBannerEnd{675, 450};

void Place(engine::ui::RectTransform* rect, engine::Vec2 at) {
  if (rect) rect->anchoredPosition = at;
}

void SetAlpha(engine::ui::CanvasGroup* group, float alpha) {
  if (group) group->alpha = alpha;
}

}  // namespace

// Call it before Show: without tower data RefreshView leaves the rows and the coin amount
// untouched. It returns the dialog itself so that calls can be chained.
TowerVictoryDialog& TowerVictoryDialog::Init(const TowerInfoSo* info, std::function<void()> onDismissHandle) {
  towerInfoSo = info;
  OnDismissHandle = std::move(onDismissHandle);
  ResetPayment();
  return *this;
}

void TowerVictoryDialog::OnCreate() {
  CoinRewardDialog::OnCreate();
  // Tweens are inserted only for handles that are set at this moment, so a part assigned later
  // would get its start pose but no movement out of it.
  BuildShowAni();
}

void TowerVictoryDialog::Show() {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  RefreshView();
  // Restart goes back to time 0 and so runs the pose callback again; without it a second showing
  // would start from the finished picture.
  showAni.Restart();
  ShowWithFade();
}

void TowerVictoryDialog::RefreshView() {
  if (!towerInfoSo) return;
  CampLevelView::FillEnemyIcons(horizontalLayoutGroup.Get(), enemyInfoParent.Get(), enemyInfoObj.Get(),
                                towerInfoSo->CompleteEnemyConfigs);
  // A tower without coins offers none, not what the last showing offered.
  const int* coins = towerInfoSo->CompleteLoots.Find(GoodsType::Coin);
  CampLevelView::FillLoots(lootParent.Get(), towerInfoSo->CompleteLoots, true);
  SetRewardCoins(coins ? *coins : 0);
}

void TowerVictoryDialog::OnDismiss() {
  // An empty std::function throws when called, hence the test. The callback is kept after the
  // call, so a further dismissal runs it again unless Init has replaced it.
  if (OnDismissHandle) OnDismissHandle();
}

// Lays the reveal out in steps of p = 0.06 s. The last tweens start at 18 p and last one step, so
// the whole sequence takes 19 * 0.06 = 1.14 s.
void TowerVictoryDialog::BuildShowAni() {
  const float p = PTF;
  showAni = engine::Sequence();
  // The start pose is set in a callback and not directly here, because this method runs once while
  // the pose is needed at every restart. Whatever a later tween changes must be put back here.
  showAni.InsertCallback(0, [this] {
    if (swordOne) swordOne->SetLocalRotation(engine::Euler(0, 0, -60));
    if (swordTwo) swordTwo->SetLocalRotation(engine::Euler(0, 0, 60));
    if (circleWhite) circleWhite->SetActive(false);
    if (circleGray) circleGray->SetLocalScale(engine::Vec3(0));
    for (engine::ui::Image* bg : {whiteBg.Get(), grayBg.Get()})
      if (bg) {
        bg->GetObject().SetActive(false);
        // Start value of the sharpening tween below, which raises it to 3.6.
        bg->pixelsPerUnitMultiplier = 1;
      }
    if (bgImage) {
      bgImage->sizeDelta = kBannerStart;
      bgImage->GetObject().SetActive(false);
    }
    SetAlpha(lootObjsCanvasGroup.Get(), 0);
    Place(lootObjRectTrans.Get(), {0, 160});
    if (hintText) hintText->SetAlpha(0);
    Place(hintTextRectTrans.Get(), {0, 240});
    SetAlpha(enemyIconCanvasGroup.Get(), 0);
    if (slidingRewardBarPresenter) slidingRewardBarPresenter->GetObject().SetLocalScale(engine::Vec3(0));
    if (getRewardByAdButton) getRewardByAdButton->GetObject().SetLocalScale(engine::Vec3(0));
    SetAlpha(rewardCoinInfoCanvasGroup.Get(), 0);
    SetAlpha(closeBtnCanvasGroup.Get(), 0);
    Place(coinCountRectTrans.Get(), {55, -87});
    Place(closeBtnRectTrans.Get(), {0, -530});
    if (title) title->GetObject().SetLocalScale(engine::Vec3(0));
  });

  // The swords swing upright, the grey circle grows behind the white one, the banner's
  // backgrounds sharpen and the banner opens: 1 to 12 ptf.
  if (swordOne) showAni.Insert(p, engine::LocalRotateTo(*swordOne, {0, 0, 0}, 3 * p));
  if (swordTwo) showAni.Insert(p, engine::LocalRotateTo(*swordTwo, {0, 0, 0}, 3 * p));
  // The white circle appears at 4 p = 0.24 s, just as the swords, which start at p and turn for 3
  // p, come to rest.
  showAni.InsertCallback(4 * p, [this] {
    if (circleWhite) circleWhite->SetActive(true);
  });
  if (circleGray) showAni.Insert(4 * p, engine::ScaleTo(*circleGray, 1.f, 2 * p));
  showAni.InsertCallback(6 * p, [this] {
    for (engine::ui::Image* bg : {whiteBg.Get(), grayBg.Get()})
      if (bg) bg->GetObject().SetActive(true);
  });
  for (engine::ui::Image* bg : {whiteBg.Get(), grayBg.Get()}) {
    if (!bg) continue;
    // The lambdas hold a handle and not the raw pointer, so a tick after the image is gone falls
    // back to 1 and writes nothing.
    engine::Handle<engine::ui::Image> image(bg);
    // Starts at 6 p together with the callback that activates the backgrounds, and ends at 7 p,
    // when the banner appears.
    showAni.Insert(6 * p, engine::To([image] { return image ? image->pixelsPerUnitMultiplier : 1.f; },
                                     [image](float v) {
                                       if (image) image->pixelsPerUnitMultiplier = v;
                                     },
                                     3.6f, p)
                              .SetEase(engine::Ease::Linear));
  }
  showAni.InsertCallback(7 * p, [this] {
    if (bgImage) bgImage->GetObject().SetActive(true);
  });
  if (bgImage) {
    engine::Handle<engine::ui::RectTransform> banner(bgImage.Get());
    // The banner grows from 205 x 102 to 675 x 450 between 7 p and 12 p, that is from 0.42 s to
    // 0.72 s; the title starts to grow right after.
    showAni.Insert(7 * p, engine::To([banner] { return banner ? banner->sizeDelta : kBannerStart; },
                                     [banner](engine::Vec2 size) {
                                       if (banner) banner->sizeDelta = size;
                                     },
                                     kBannerEnd, 5 * p)
                              .SetEase(engine::Ease::Linear));
  }

  if (hintText) {
    engine::Handle<engine::ui::Text> hint(hintText.Get());
    // The hint fades in until 18 p, while its move below already ends at 12 p, so it spends most
    // of the fade in its final place.
    showAni.Insert(10 * p, engine::To([hint] { return hint ? hint->color.a : 1.f; },
                                      [hint](float a) {
                                        if (hint) hint->SetAlpha(a);
                                      },
                                      1.f, 8 * p)
                               .SetEase(engine::Ease::Linear));
  }
  if (hintTextRectTrans)
    showAni.Insert(
        10 * p, engine::ui::AnchorMoveTo(*hintTextRectTrans, {0, 280}, 2 * p).SetEase(engine::Ease::Linear));
  if (title)
    showAni.Insert(12 * p, engine::ScaleTo(title->GetObject(), 1.f, 2 * p).SetEase(engine::Ease::Linear));

  // The rows start at 14.25 p = 0.855 s, shortly after the title is done at 14 p. Adding rowsFor
  // gives exactly 18 p = 1.08 s, the moment the close button starts; change the two values
  // together.
  const float rowsAt = 14.25f * p;
  const float rowsFor = 3.75f * p;
  if (lootObjRectTrans)
    showAni.Insert(
        rowsAt,
        engine::ui::AnchorMoveTo(*lootObjRectTrans, {0, 200}, 2.75f * p).SetEase(engine::Ease::Linear));
  for (engine::ui::CanvasGroup* row : {lootObjsCanvasGroup.Get(), enemyIconCanvasGroup.Get()})
    if (row) showAni.Insert(rowsAt, engine::ui::FadeTo(*row, 1, rowsFor));
  if (rewardCoinInfoCanvasGroup)
    showAni.Insert(rowsAt,
                   engine::ui::FadeTo(*rewardCoinInfoCanvasGroup, 1, rowsFor).SetEase(engine::Ease::Linear));
  if (coinCountRectTrans)
    showAni.Insert(
        rowsAt,
        engine::ui::AnchorMoveTo(*coinCountRectTrans, {55, -37}, rowsFor).SetEase(engine::Ease::Linear));
  if (slidingRewardBarPresenter)
    showAni.Insert(
        rowsAt,
        engine::ScaleTo(slidingRewardBarPresenter->GetObject(), 1.f, rowsFor).SetEase(engine::Ease::Linear));
  if (getRewardByAdButton)
    showAni.Insert(
        rowsAt,
        engine::ScaleTo(getRewardByAdButton->GetObject(), 1.f, rowsFor).SetEase(engine::Ease::Linear));

  // The close button comes last, fading in and rising 50 units in one step once the rows are fully
  // shown.
  if (closeBtnCanvasGroup) showAni.Insert(18 * p, engine::ui::FadeTo(*closeBtnCanvasGroup, 1, p));
  if (closeBtnRectTrans) showAni.Insert(18 * p, engine::ui::AnchorMoveTo(*closeBtnRectTrans, {0, -480}, p));
  // Without auto-kill the finished sequence survives for the next Restart. The callbacks capture
  // this, so the sequence is bound to the dialog and must not outlive it. Unscaled time keeps the
  // reveal independent of the game's time scale.
  showAni.SetAutoKill(false).BoundTo(*this).Unscaled();
  // Held until Show restarts it, so that nothing plays at creation.
  showAni.Pause();
}
