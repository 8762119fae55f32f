/*
 * A looping tween moves the cursor, and each update turns its position into the multiple that
 * subscribers and GetRewardMultiple see. Enabling starts the sweep afresh and disabling ends it.
 */
#include "shell/tips/SlidingRewardBarPresenter.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Brisktor::Dialog {

BRISKTOR_COMPONENT(SlidingRewardBarPresenter);

// The zones mirror around the centre and exclude their outer edge: x of -20 gives 5, 27.5 gives 4,
// 150 gives 3 and 200 gives 2.
int SlidingRewardBarPresenter::RewardMultipleAt(float x) {
  const float distance = std::abs(x);
  if (distance < 27.5f) return 5;
  if (distance < 102.5f) return 4;
  if (distance < 186.5f) return 3;
  return 2;
}

void SlidingRewardBarPresenter::PlaceCursor(float x) {
  if (engine::ui::RectTransform* cursor = cursorTransform.Get()) cursor->anchoredPosition = {x, CURSOR_Y};
}

void SlidingRewardBarPresenter::ResetAnimation() {
  seq_.Kill();
  // The cursor is placed first because the legs read their start from it. One leg crosses 584
  // units in 2.6 seconds, so a full round takes 5.2.
  PlaceCursor(-HALF_BAR_LENGTH);
  auto leg = [this](float to) {
    return engine::To([this] { return cursorTransform ? cursorTransform->anchoredPosition.x : 0.f; },
                      [this](float x) { PlaceCursor(x); }, to, SLIDE_PERIOD);
  };
  seq_ = engine::Sequence()
             .Append(leg(HALF_BAR_LENGTH))
             .Append(leg(-HALF_BAR_LENGTH))
             .SetLoops(-1)
             .Unscaled()
             .BoundTo(*this);
}

void SlidingRewardBarPresenter::PauseAnimation() {
  seq_.Pause();
}

void SlidingRewardBarPresenter::PlayAnimation() {
  seq_.Play();
}

void SlidingRewardBarPresenter::StopAnimation() {
  seq_.Kill();
  PlaceCursor(-HALF_BAR_LENGTH);
}

void SlidingRewardBarPresenter::OnEnable() {
  ResetAnimation();
}

void SlidingRewardBarPresenter::OnDisable() {
  StopAnimation();
}

void SlidingRewardBarPresenter::OnUpdate(float /*dt*/) {
  if (engine::ui::RectTransform* cursor = cursorTransform.Get())
    CurrentRewardMultiple.Set(RewardMultipleAt(cursor->anchoredPosition.x));
}

}  // namespace Brisktor::Dialog
