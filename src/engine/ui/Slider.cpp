/*
 * Keeps a value between its two ends and mirrors it in the anchors of the fill and the handle.
 * Presses and drags both go through FollowPointer to SetValue, which clamps, rounds, redraws and
 * then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

BRISKTOR_COMPONENT(Slider);

void Slider::SetValue(float v, bool notify) {
  // The ends may come in reverse order, which std::clamp alone would not accept.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  // Compared after rounding, so a drag within one whole step does not notify again.
  const bool changed = v != value;
  value = v;
  Show();
  if (changed && notify) onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
  // With reversed ends 10 and 0, the value 8 gives -2 / -10 = 0.2.
  return maxValue == minValue ? 0 : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnCreate() {
  SetValue(value, false);
}

void Slider::OnLateUpdate(float) {
  // Picks up fields that were written directly, without SetValue.
  Show();
}

void Slider::OnPointerDown(const PointerData& pointer) {
  FollowPointer(pointer.position);
}

void Slider::OnDrag(const PointerData& pointer) {
  FollowPointer(pointer.position);
}

void Slider::FollowPointer(Vec2 screen) {
  const RectTransform* rt = GetObject().Get<RectTransform>();
  Vec2 local;
  if (!rt || rt->Size().x <= 0 || !Ctx().GetUi().ScreenToLocal(GetObject(), screen, local)) return;
  const float t = std::clamp((local.x - rt->LocalRect().min.x) / rt->Size().x, 0.0f, 1.0f);
  SetValue(glm::mix(minValue, maxValue, t));
}

void Slider::Show() {
  const float t = NormalizedValue();
  if (fillRect) {
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = {t, 1};
  }
  if (handleRect) {
    handleRect->anchorMin = {t, handleRect->anchorMin.y};
    handleRect->anchorMax = {t, handleRect->anchorMax.y};
  }
}

}  // namespace engine::ui
