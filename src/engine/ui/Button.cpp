/*
 * Pointer events only flip the held flag; the per-frame update then moves the press amount towards
 * it and scales the object between its rest scale and the pressed one.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"

namespace engine::ui {

BRISKTOR_COMPONENT(Button);

namespace {
constexpr float kPressSeconds = 0.07f;
}

void Button::OnPointerDown(const PointerData&) {
  // Taken only at full rest: a press during the release animation would record a shrunken scale as
  // the rest scale.
  if (press_ == 0) restScale_ = GetObject().LocalScale();
  held_ = true;
}

void Button::OnClick() {
  held_ = false;
  onClick.Invoke();
}

void Button::OnCancel() {
  held_ = false;
}

void Button::OnDisable() {
  held_ = false;
  if (press_ > 0) {
    press_ = 0;
    ApplyPress();
  }
}

void Button::OnUpdate(float) {
  const float target = held_ ? 1.0f : 0.0f;
  if (press_ == target) return;
  const float step = Ctx().GetClock().RealDelta() / kPressSeconds;
  press_ = held_ ? std::min(1.0f, press_ + step) : std::max(0.0f, press_ - step);
  ApplyPress();
}

void Button::ApplyPress() {
  GetObject().SetLocalScale(restScale_ * glm::mix(1.0f, pressedScale, press_));
}

}  // namespace engine::ui
