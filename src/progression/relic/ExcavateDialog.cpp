/*
 * Counts the taps on a dig site and reports each one through the callback handed to Init, which
 * has to run before the dialog shows because OnShow reads the goods type it stores. A tap raises
 * clickCount, redraws the bar and locks the button until a timer opens it again. The same count
 * decides how a dig ends: when the lock after the fifth tap runs out, one more report goes out
 * with step 6, and from then on closing no longer counts as abandoning.
 */
#include "progression/relic/ExcavateDialog.h"

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Timer.h"
#include "engine/time/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utility/ScreenUtils.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/GoodsIconImage.h"
#include "shell/hud/UIManager.h"

BRISKTOR_COMPONENT(ExcavateDialog);

namespace {

void SetMainUIVisible(bool visible) {
  if (GameCenter* root = GameCenter::Existing()) root->GetUIManager().SetMainUIVisible(visible);
}

}  // namespace

ExcavateDialog& ExcavateDialog::Init(GoodsType goods, std::function<void(int)> onExcavate,
                                     std::function<void()> onAbandon) {
  getGoods = goods;
  OnExcavate = std::move(onExcavate);
  OnAbandon = std::move(onAbandon);
  return *this;
}

void ExcavateDialog::OnCreate() {
  if (engine::ui::RectTransform* rect = background.Get()) {
    // A stretched rectangle whose top edge comes down by the hidden strip.
    const float top = ScreenUtils::GetCanvasOutsideTop(canvasScaler.Get());
    // Shrinking by the whole strip and shifting by half of it keeps the bottom edge in place: a
    // strip of 100 gives -100 and -50.
    rect->sizeDelta.y = -top;
    rect->anchoredPosition.y = -top / 2;
  }
  BaseDialog::OnCreate();
  if (clickBtn) clickBtn->AddListener([this] { OnClick(); });
}

void ExcavateDialog::OnShow() {
  SetMainUIVisible(false);
  SetTappable(true);
  clickCount = 0;
  if (goodsIcon) goodsIcon->SetGoodsType(getGoods);
  if (finger) finger->SetActive(true);
  RefreshView();
  PlayAni();
}

void ExcavateDialog::RefreshView() {
  if (progress) progress->fillAmount = static_cast<float>(clickCount) / NEED_CLICK_TIMES;
}

void ExcavateDialog::PlayAni() {
  // The loop below has no end of its own, so an earlier one is killed before a second could pull
  // at the same scale.
  fingerAni.Kill();
  if (!finger) return;
  finger->SetLocalScale(engine::Vec3(1));
  fingerAni = engine::Sequence()
                  .Append(engine::ScaleTo(*finger, 0.7f, 0.5))
                  .Append(engine::ScaleTo(*finger, 1.f, 0.5))
                  .SetLoops(-1)
                  .BoundTo(GetObject());
}

void ExcavateDialog::SetTappable(bool on) {
  if (clickBtn) clickBtn->interactable = on;
}

void ExcavateDialog::OnClick() {
  GameHelper::PlayClickSoundAndVibration();
  fingerAni.Kill();
  if (finger) finger->SetActive(false);
  ++clickCount;
  if (OnExcavate) OnExcavate(clickCount);
  RefreshView();
  timer.Cancel();
  SetTappable(false);
  timer = engine::After(kTapLockSeconds).BoundTo(GetObject()).Do([this] {
    SetTappable(true);
    // After taps one to four the button simply opens again. After the fifth it is locked for good
    // and the count goes to 6, the step that the receiver takes as the finish.
    if (clickCount < NEED_CLICK_TIMES) return;
    SetTappable(false);
    ++clickCount;
    if (OnExcavate) OnExcavate(clickCount);
  });
}

void ExcavateDialog::OnCloseButton() {
  BaseDialog::OnCloseButton();
  OnAbandonClicked();
}

void ExcavateDialog::OnAbandonClicked() {
  // A count of exactly five still abandons, since the finishing report has not gone out until the
  // last lock ends.
  if (clickCount > NEED_CLICK_TIMES) return;
  if (OnAbandon) OnAbandon();
}

void ExcavateDialog::OnDismiss() {
  // A fallen hero's camera belongs to the death until the revival resets it.
  PlayerPresenter* player = CurrentPlayer();
  if (!player || player->IsAlive()) CameraHelper::ResetCamera();
  SetMainUIVisible(true);
  fingerAni.Kill();
}
