// The bag's frames: opening, closing and the blinking frame of a new or raised weapon.
#include "combat/weapon/WeaponBagPresenter.h"

#include <algorithm>
#include <any>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "combat/weapon/WeaponViewItem.h"
#include "data/WeaponBuildModel.h"
#include "data/WeaponLevelModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/NotificationCenter.h"
#include "foundation/PlayerPrefs.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/UIManager.h"
#include "world/construction/ConstructionManager.h"

namespace {
using engine::Ease;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

// The bag's frame sizes: closed, opening, with two and with three weapons.
constexpr Vec2 kClosed{98, 98};
// The frame opens to this height first, whatever the number of weapons, and then grows on to kTwo
// or kThree. Each further slot adds 98, the closed height.
constexpr Vec2 kOpening{98, 182};
constexpr Vec2 kTwo{98, 196};
constexpr Vec2 kThree{98, 294};
// The Up heights grow in step with the frame: from opening to two weapons both gain 14 (182 to
// 196, 41 to 55), and to three both gain 112. A change to one set needs the same change in the
// other.
constexpr Vec2 kUpClosed{92, 41};
constexpr Vec2 kUpTwo{92, 55};
constexpr Vec2 kUpThree{92, 153};
// This moves by 84, just as the frame grows by 84 from closed to opening, so the two stay aligned
// while they run over the same time.
constexpr Vec2 kSubGrayClosed{0, 50};
constexpr Vec2 kSubGrayOpen{0, 134};
constexpr Vec2 kDownClosed{0, 25.5f};
constexpr Vec2 kDownOpen{0, 42};
// The pixels-per-unit multiplier of the bottom cap while it stretches, and when it is sharp.
constexpr float kPpuStretch = 1.37f;
constexpr float kPpuSharp = 30;
constexpr float kArrowFlip = 0.07f;
// The arrow rides just above the frame's top edge, clear of the slots' stars, and points down
// while open.
constexpr float kArrowAbove = 17;
// The closed arrow sits at 98 + 17 = 115. The open positions add the same 17 to the frame's
// height, giving 213 for two weapons and 311 for three.
constexpr Vec2 kArrowClosed{0, kClosed.y + kArrowAbove};
// The flip is a change of sign in the x scale, so the arrow narrows to nothing halfway through and
// comes back mirrored.
constexpr Vec3 kArrowDown{-1, 1, 1};
// A blinking frame fades out and back in this long, five times for an upgrade.
constexpr float kBlinkHalf = 0.5f;
constexpr int kBlinkTimes = 5;

// The end size alone is given and the start is read from the rect, which lets one growth follow on
// from another.
Tween SizeTo(engine::ui::RectTransform& rect, Vec2 end, float duration) {
  return engine::detail::StartValueTween([&rect] { return rect.sizeDelta; },
                                         [&rect](Vec2 size) { rect.sizeDelta = size; }, end, duration, rect);
}

// The start size is fixed by the caller instead of read from the rect, so a fold starts at the
// full open size even when the opening was cut short.
Tween SizeFromTo(engine::ui::RectTransform& rect, Vec2 from, Vec2 end, float duration) {
  return engine::detail::StartTween(
      duration, [] {}, [&rect, from, end](float t) { WeaponBagPresenter::SetRectSize(rect, t, from, end); },
      rect);
}

Tween PpuFromTo(engine::ui::Image& image, float from, float end, float duration) {
  return engine::detail::StartTween(
      duration, [] {},
      [&image, from, end](float t) { image.pixelsPerUnitMultiplier = from + (end - from) * t; }, image);
}

Tween AlphaTo(engine::ui::Image& image, float alpha, float duration) {
  return engine::detail::StartValueTween([&image] { return image.color.a; },
                                         [&image](float a) { image.color.a = a; }, alpha, duration, image);
}

// Accepts null because the slots and backgrounds passed in may be unset.
void SetScale(engine::Object* object, float scale) {
  if (object) object->SetLocalScale(Vec3(scale));
}

}  // namespace

void WeaponBagPresenter::SetRectSize(engine::ui::RectTransform& rectTransform, float t, Vec2 startValue,
                                     Vec2 endValue) {
  // The clamp keeps the size between its two ends. Halfway from 98 by 98 to 98 by 196 gives 98 by
  // 147.
  t = std::clamp(t, 0.f, 1.f);
  rectTransform.sizeDelta = startValue + (endValue - startValue) * t;
}

void WeaponBagPresenter::PlayHighLightAni(const std::string& weaponId, int weaponNum, bool loop) {
  // The pending mark is cleared before the frame is looked up, so it goes even when there is no
  // frame to blink.
  needShowHighLightDict_.Erase(weaponId);
  engine::ui::Image* frame = HighLight(weaponNum);
  if (!frame) return;
  frame->GetObject().SetActive(true);
  frame->color.a = 1;
  // A blink already running on this frame would fight the new one over the same alpha.
  engine::KillTweensOf(*frame);
  // Game time: a blink waits while the game is paused.
  engine::TweenSequence blink = engine::Sequence()
                                    .Append(AlphaTo(*frame, 0, kBlinkHalf))
                                    .Append(AlphaTo(*frame, 1, kBlinkHalf))
                                    .SetLoops(loop ? -1 : kBlinkTimes)
                                    .BoundTo(*frame);
  // A counted blink lasts 5 times (0.5 + 0.5), that is 5 seconds, and then hides its frame. A
  // looping one has no end of its own and runs until its tweens are killed, as KillHighLightAni
  // does.
  if (!loop) {
    engine::Object* object = &frame->GetObject();
    // The frame's object may be gone by the time the blink ends, so the callback holds a handle
    // and tests it.
    blink.OnComplete([handle = engine::Handle<engine::Object>(object)] {
      if (engine::Object* shown = handle.Get()) shown->SetActive(false);
    });
  }
}

void WeaponBagPresenter::KillHighLightAni() {
  // All three frames are cleared, since any of them may be blinking and a killed blink does not
  // reach the callback that hides its frame.
  for (engine::ui::Image* frame : {highLight1.Get(), highLight2.Get(), highLight3.Get()}) {
    if (!frame) continue;
    engine::KillTweensOf(*frame);
    frame->GetObject().SetActive(false);
  }
}

// Sets the closed look at once and then builds the opening on a timeline counted in units of
// `time`. Up to 5u the gray background grows, from 5u to 9u the frame stretches, and from 9u the
// slots appear in one of two variants.
void WeaponBagPresenter::PlayShowAni() {
  // With fewer than two weapons there is nothing to choose from, so the bag does not open.
  if (HasFewerThanTwoWeapons()) return;
  showAni_.Kill();
  openState_ = true;
  const float u = time;
  engine::ui::RectTransform* bg = weaponBgRectTrans.Get();
  engine::ui::RectTransform* sub = subGray.Get();
  engine::ui::RectTransform* upRect = up.Get();
  engine::ui::RectTransform* downRect = down.Get();
  engine::ui::Image* pp = downImage.Get();
  engine::Object* two = ObjectOf(weaponTwo);
  engine::Object* three = ObjectOf(weaponThree);
  if (!bg || !sub || !upRect || !downRect || !pp) return;

  // The earlier closing or an interrupted opening may have left these parts anywhere, so each
  // starting value is written out before the tweens are built.
  if (engine::ui::Image* g = gray.Get()) {
    SetScale(&g->GetObject(), 0);
    g->SetEnabled(true);
  }
  if (grayDark) grayDark->GetObject().SetActive(false);
  SetScale(ObjectOf(white), 0);
  bg->sizeDelta = kClosed;
  engine::ui::RectTransform* arrowRect = arrow ? arrow->Get<engine::ui::RectTransform>() : nullptr;
  if (arrow) arrow->SetLocalScale(Vec3(1));
  if (arrowRect) arrowRect->anchoredPosition = kArrowClosed;
  sub->GetObject().SetActive(false);
  sub->anchoredPosition = kSubGrayClosed;
  pp->pixelsPerUnitMultiplier = kPpuStretch;
  downRect->anchoredPosition = kDownClosed;
  upRect->sizeDelta = kUpClosed;
  SetScale(two, 0);
  SetScale(three, 0);
  // Taps stay off until the whole sequence has completed, so no pick can arrive while the slots
  // are still growing.
  SetTouchable(false);

  engine::TweenSequence sequence = engine::Sequence();
  if (engine::Object* g = ObjectOf(gray)) sequence = sequence.Insert(0, engine::ScaleTo(*g, 1.f, 5 * u));
  // At 5u the gray image has reached full size and subGray takes its place, because subGray is the
  // one that moves along with the stretching frame.
  sequence = sequence.InsertCallback(5 * u, [this] {
    if (subGray) subGray->GetObject().SetActive(true);
    if (gray) gray->SetEnabled(false);
  });
  if (arrowRect)
    sequence = sequence.Insert(
        5 * u,
        engine::ui::AnchorMoveTo(*arrowRect, Vec2(0, kOpening.y + kArrowAbove), 4 * u).SetEase(Ease::Linear));
  // The frame grows 84 in 4u, or 21 per unit. The later steps keep that speed, 14 in 0.67u or 112
  // in 5.33u, and are linear, so the growth shows no jump at 9u. A changed size needs a changed
  // duration.
  sequence = sequence.Insert(5 * u, SizeTo(*bg, kOpening, 4 * u).SetEase(Ease::Linear))
                 .Insert(5 * u, PpuFromTo(*pp, kPpuStretch, 1, u).SetEase(Ease::Linear))
                 .Insert(5 * u, engine::ui::AnchorMoveTo(*sub, kSubGrayOpen, 4 * u).SetEase(Ease::Linear))
                 .Insert(9 * u, engine::ui::AnchorMoveTo(*downRect, kDownOpen, u).SetEase(Ease::Linear))
                 .Insert(9 * u, PpuFromTo(*pp, 1, kPpuStretch, u).SetEase(Ease::Linear));
  if (!HasThreeWeapons()) {
    sequence = sequence.Insert(9 * u, SizeTo(*bg, kTwo, 0.67f * u).SetEase(Ease::Linear))
                   .Insert(9 * u, SizeTo(*upRect, kUpTwo, 0.67f * u).SetEase(Ease::Linear))
                   .Insert(9 * u, PpuFromTo(*pp, kPpuStretch, 1, 0.67f * u).SetEase(Ease::Linear))
                   .Insert(10 * u, PpuFromTo(*pp, 1, kPpuSharp, 3 * u).SetEase(Ease::InExpo));
    if (two) sequence = sequence.Insert(9 * u, engine::ScaleTo(*two, 1.f, 1.67f * u));
    // The flip starts at 9.6u, just before the frame reaches its full height at 9.67u.
    if (arrow) sequence = sequence.Insert(9.6f * u, engine::ScaleTo(*arrow, kArrowDown, kArrowFlip));
    if (arrowRect)
      sequence = sequence.Insert(
          9 * u, engine::ui::AnchorMoveTo(*arrowRect, Vec2(0, kTwo.y + kArrowAbove), 0.67f * u)
                     .SetEase(Ease::Linear));
  } else {
    // The third slot needs 112 more height instead of 14, hence the longer times. Slot two appears
    // from 9u and slot three only from 12.66u, when the frame has nearly made room for it.
    sequence = sequence.Insert(9 * u, SizeTo(*bg, kThree, 5.33f * u).SetEase(Ease::Linear))
                   .Insert(9 * u, SizeTo(*upRect, kUpThree, 5.33f * u).SetEase(Ease::Linear))
                   .Insert(9 * u, PpuFromTo(*pp, kPpuStretch, 1, u).SetEase(Ease::Linear))
                   .Insert(10 * u, PpuFromTo(*pp, 1, kPpuStretch, 1.67f * u).SetEase(Ease::Linear))
                   .Insert(13.33f * u, PpuFromTo(*pp, kPpuStretch, kPpuSharp, u).SetEase(Ease::InExpo));
    if (two) sequence = sequence.Insert(9 * u, engine::ScaleTo(*two, 1.f, 1.67f * u).SetEase(Ease::Linear));
    if (three) sequence = sequence.Insert(12.66f * u, engine::ScaleTo(*three, 1.f, 1.67f * u));
    if (arrow) sequence = sequence.Insert(14.26f * u, engine::ScaleTo(*arrow, kArrowDown, kArrowFlip));
    if (arrowRect)
      sequence = sequence.Insert(
          9 * u, engine::ui::AnchorMoveTo(*arrowRect, Vec2(0, kThree.y + kArrowAbove), 5.33f * u)
                     .SetEase(Ease::Linear));
  }
  // Unscaled time lets the bag open while the game is paused. The callbacks use `this` directly,
  // so the sequence is bound to this object and must not outlive it.
  showAni_ = sequence.OnComplete([this] { SetTouchable(true); }).Unscaled().BoundTo(GetObject());
}

// Folds the bag back to the closed frame. clickNum is the slot that was picked and sets when
// callBack runs; values other than 2 and 3 fall back to a time based on the number of weapons.
void WeaponBagPresenter::PlayHideAni(int clickNum, std::function<void()> callBack) {
  KillHighLightAni();
  if (HasFewerThanTwoWeapons()) return;
  // A running opening or closing drives the same rects, so both are stopped before the new
  // sequence is built.
  showAni_.Kill();
  hideAni_.Kill();
  openState_ = false;
  const float u = time;
  const bool three = HasThreeWeapons();
  engine::ui::RectTransform* bg = weaponBgRectTrans.Get();
  engine::ui::RectTransform* sub = subGray.Get();
  engine::ui::RectTransform* upRect = up.Get();
  engine::ui::Image* pp = downImage.Get();
  engine::ui::Image* dark = grayDark.Get();
  engine::Object* twoObject = ObjectOf(weaponTwo);
  engine::Object* threeObject = ObjectOf(weaponThree);
  engine::Object* whiteObject = ObjectOf(white);
  // Without these parts no animation is possible, but the pick must still take effect, so callBack
  // runs at once.
  if (!bg || !sub || !upRect || !pp) {
    if (callBack) callBack();
    return;
  }
  SetScale(whiteObject, 0);
  // The dark background is switched on fully transparent, so it is already there to fade in and
  // does not flash up.
  if (dark) {
    dark->GetObject().SetActive(true);
    dark->color.a = 0;
  }
  SetTouchable(false);

  // The fold starts at 5u and runs at the opening's speed of 21 per unit: 196 in 9.33u from three
  // weapons, 98 in 4.67u from two.
  engine::TweenSequence sequence =
      engine::Sequence()
          .Insert(5 * u, SizeFromTo(*bg, three ? kThree : kTwo, kClosed, (three ? 9.33f : 4.67f) * u)
                             .SetEase(Ease::Linear))
          .Insert(5 * u,
                  SizeFromTo(*upRect, three ? kUpThree : kUpTwo, kUpClosed, (three ? 5.33f : 0.67f) * u)
                      .SetEase(Ease::Linear))
          .Insert(5 * u, PpuFromTo(*pp, kPpuSharp, 1, 3 * u).SetEase(Ease::OutExpo));
  // These times follow from the fold. With three weapons the frame is back at the opening height
  // of 182 at 5 + 5.33 = 10.33u, when subGray starts down, and closed at 14.33u, when the dark
  // background goes. With two weapons the same points are 5.67u and 9.67u.
  const float darkIn = three ? 8 : 4;
  const float whiteIn = three ? 9 : 5;
  const float subIn = three ? 10.33f : 5.67f;
  const float arrowIn = three ? 14.26f : 9.6f;
  const float darkOut = three ? 14.33f : 9.67f;
  if (dark)
    sequence =
        sequence.Insert(darkIn * u, AlphaTo(*dark, 1, u)).Insert(darkOut * u, AlphaTo(*dark, 0, 0.01f));
  // White starts to grow just as the dark background has finished its one-unit fade in, at 9u or
  // 5u.
  if (whiteObject) sequence = sequence.Insert(whiteIn * u, engine::ScaleTo(*whiteObject, 1.f, 2.67f * u));
  // The slots leave in the reverse of the order they came: three shrinks from 5u, and two waits
  // until 8.66u in a bag of three.
  if (three && threeObject) sequence = sequence.Insert(5 * u, engine::ScaleTo(*threeObject, 0.f, 1.67f * u));
  if (twoObject)
    sequence = sequence.Insert((three ? 8.66f : 5) * u, engine::ScaleTo(*twoObject, 0.f, 1.67f * u));
  sequence =
      sequence.Insert(subIn * u, engine::ui::AnchorMoveTo(*sub, kSubGrayClosed, 4 * u).SetEase(Ease::Linear));
  if (arrow) sequence = sequence.Insert(arrowIn * u, engine::ScaleTo(*arrow, Vec3(1), kArrowFlip));
  if (engine::ui::RectTransform* arrowRect = arrow ? arrow->Get<engine::ui::RectTransform>() : nullptr)
    sequence =
        sequence.Insert(5 * u, engine::ui::AnchorMoveTo(*arrowRect, kArrowClosed, (three ? 9.33f : 4.67f) * u)
                                   .SetEase(Ease::Linear));

  if (callBack) {
    // A pick in slot two changes the weapon at 5u, one in slot three at 9u; the bag refreshes after.
    float at = three ? 9 : 5;
    if (clickNum == 2) at = 5;
    if (clickNum == 3) at = 9;
    // Only a pick from slot two or three changes what the bag holds in its slots, so other
    // closings skip the refresh.
    const bool refresh = clickNum == 2 || clickNum == 3;
    // The order inside matters: call() makes the change first and RefreshView then draws the
    // result. The callback is moved in, because it runs after this method has returned.
    sequence = sequence.InsertCallback(at * u, [this, refresh, call = std::move(callBack)] {
      call();
      if (refresh) RefreshView();
    });
  }
  hideAni_ = sequence
                 .OnComplete([this] {
                   // The dark background has faded out by now, so its object is switched off
                   // before taps are allowed again.
                   if (grayDark) grayDark->GetObject().SetActive(false);
                   SetTouchable(true);
                 })
                 .Unscaled()
                 .BoundTo(GetObject());
}
