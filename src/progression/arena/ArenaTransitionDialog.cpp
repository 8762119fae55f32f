/*
 * Plays the wipe as one sequence that drives `maskScale_`, from which ApplyMask sizes both the
 * hole and its rim. Init stores the two actions and returns the dialog so that Show can be
 * chained. The first action runs once the hole has closed; the second runs after it has reopened,
 * just before the dialog dismisses itself. Either may be empty.
 */
#include "progression/arena/ArenaTransitionDialog.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

BRISKTOR_COMPONENT(ArenaTransitionDialog);

ArenaTransitionDialog* ArenaTransitionDialog::Init(std::function<void()> durationAction,
                                                   std::function<void()> finishHandler) {
  transitionDurationAction = std::move(durationAction);
  finishAction = std::move(finishHandler);
  return this;
}

void ArenaTransitionDialog::Show() {
  ShowWithFade();
  PlayAnimation();
}

void ArenaTransitionDialog::PlayAnimation() {
  // The hole starts at 330 * 65 = 21450 units a side and reopens only to 330 * 8 = 2640.
  maskScale_ = maxSize.x;
  ApplyMask();
  // Two running sequences would both write `maskScale_`.
  seq.Kill();
  auto scale = [this] { return maskScale_; };
  auto setScale = [this](float s) {
    maskScale_ = s;
    ApplyMask();
  };
  seq = engine::Sequence()
            .Append(engine::To(scale, setScale, 0.f, kCloseSeconds).SetEase(engine::Ease::OutCirc))
            .AppendCallback([this] {
              if (transitionDurationAction) transitionDurationAction();
            })
            .AppendInterval(kHoldSeconds)
            .Append(engine::To(scale, setScale, kOpenEndScale, kOpenSeconds).SetEase(engine::Ease::InCirc))
            .AppendCallback([this] {
              if (finishAction) finishAction();
              Dismiss();
            })
            .BoundTo(*this);
}

void ArenaTransitionDialog::OnLateUpdate(float /*dt*/) {
  ApplyMask();
}

// The hole is sized rather than scaled, so the cover under it keeps covering the whole screen.
void ArenaTransitionDialog::ApplyMask() {
  const engine::Vec2 size = holeSize * maskScale_;
  if (maskObj) maskObj->sizeDelta = size;
  if (maskRim) maskRim->sizeDelta = size;
}
