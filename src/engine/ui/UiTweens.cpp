/*
 * Builds tweens that read and write one field of a UI component. Each function gives OfComponent a
 * getter, a setter and an end value, and OfComponent binds them to the component before starting
 * the tween.
 */
#include "engine/ui/UiTweens.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// A value of `component` read and written through its handle; the tween ends with it.
template <class C, class T, class Get, class Set>
Tween OfComponent(C& component, Get get, Set set, T end, Duration duration) {
  // Both closures run after this call has returned, so they hold a copy of the handle instead of
  // the reference.
  Handle<C> h(&component);
  return detail::StartValueTween([h, get] { return get(*h); }, [h, set](T v) { set(*h, v); }, end, duration,
                                 component);
}

}  // namespace

Tween FadeTo(CanvasGroup& group, float alpha, Duration duration) {
  // Only writes are clamped, not the end value: a linear fade from 0 to 1.5 reaches 1 two thirds
  // of the way through.
  return OfComponent(
      group, [](const CanvasGroup& g) { return g.alpha; },
      [](CanvasGroup& g, float a) { g.alpha = std::clamp(a, 0.0f, 1.0f); }, alpha, duration);
}

Tween FillTo(Image& image, float amount, Duration duration) {
  return OfComponent(
      image, [](const Image& i) { return i.fillAmount; }, [](Image& i, float a) { i.fillAmount = a; }, amount,
      duration);
}

Tween AnchorMoveTo(RectTransform& rect, Vec2 position, Duration duration) {
  return OfComponent(
      rect, [](const RectTransform& r) { return r.anchoredPosition; },
      [](RectTransform& r, Vec2 p) { r.anchoredPosition = p; }, position, duration);
}

}  // namespace engine::ui
