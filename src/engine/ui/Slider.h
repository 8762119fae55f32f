#pragma once
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// A value between two ends, set by pressing and dragging along the slider's rectangle,
// left to right. The fill grows to the value and the handle sits at it.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Listeners<float> onValueChanged;

  void SetValue(float v, bool notify = true);
  float NormalizedValue() const;

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnCreate() override;
  void OnLateUpdate(float dt) override;

 private:
  void FollowPointer(Vec2 screen);
  void Show();

  BOOST_DESCRIBE_CLASS(Slider, (Selectable), (minValue, maxValue, value, wholeNumbers, fillRect, handleRect),
                       (), ())
};

}  // namespace engine::ui
