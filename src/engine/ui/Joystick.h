#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class RectTransform;

// The floating stick. At rest it waits at the bottom of the screen, its knob nudging
// towards the upper right now and then as a hint; while the game shows it, the base sits
// where the finger went down and the knob follows the finger, held to the base's radius.
// Put it on an object that fills a screen canvas; positions are canvas units from the
// bottom left.
class Joystick : public Component {
 public:
  float radius = 168;
  float restHeight = 453;
  Vec2 hintOffset{100, 100};
  float hintMoveSeconds = 0.7f;
  float hintPauseSeconds = 1;
  Handle<RectTransform> base;
  Handle<RectTransform> knob;

  // The game decides: shown while a touch that began off the UI is held. Screen pixels.
  void ChangeState(bool show, Vec2 downPoint, Vec2 currentPoint);
  bool Shown() const { return shown_; }
  // The knob's offset over the radius: length 0 to 1, +y up the screen.
  Vec2 Value() const { return value_; }
  // Where the base rests, and where the knob sits on it now.
  Vec2 RestPosition() const;
  Vec2 KnobOffset() const;

  void OnCreate() override;
  void OnUpdate(float dt) override;

 private:
  Vec2 ToCanvas(Vec2 screen) const;
  void Place(Vec2 basePosition, Vec2 knobOffset);

  bool shown_ = false;
  Vec2 value_{0};
  double idleSince_ = 0;

  BOOST_DESCRIBE_CLASS(Joystick, (Component),
                       (radius, restHeight, hintOffset, hintMoveSeconds, hintPauseSeconds, base, knob), (),
                       ())
};

}  // namespace engine::ui
