/*
 * Turns a held touch into a stick value and poses the base and knob. ChangeState sets both from
 * the finger while the stick is shown; once it is hidden, OnUpdate plays the hint around the rest
 * position. Both write the pose through Place, and OnUpdate stays out while shown, so the two
 * never compete.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

BRISKTOR_COMPONENT(Joystick);

void Joystick::OnCreate() {
  idleSince_ = Ctx().GetClock().RealTime();
  Place(RestPosition(), Vec2(0));
}

Vec2 Joystick::RestPosition() const {
  const RectTransform* rt = GetObject().Get<RectTransform>();
  return {rt ? rt->Size().x * 0.5f : 0, restHeight};
}

Vec2 Joystick::KnobOffset() const {
  return knob ? knob->anchoredPosition : Vec2(0);
}

// The local point counts from the pivot; subtracting the rectangle's minimum makes it count from
// the bottom left corner.
Vec2 Joystick::ToCanvas(Vec2 screen) const {
  Vec2 local(0);
  Ctx().GetUi().ScreenToLocal(GetObject(), screen, local);
  const RectTransform* rt = GetObject().Get<RectTransform>();
  return rt ? local - rt->LocalRect().min : local;
}

void Joystick::ChangeState(bool show, Vec2 downPoint, Vec2 currentPoint) {
  if (!show) {
    // Hidden again: the hint starts over. Staying hidden leaves the hint alone.
    if (!shown_) return;
    shown_ = false;
    idleSince_ = Ctx().GetClock().RealTime();
    value_ = Vec2(0);
    Place(RestPosition(), Vec2(0));
    return;
  }
  shown_ = true;
  const Vec2 down = ToCanvas(downPoint);
  Vec2 offset = ToCanvas(currentPoint) - down;
  const float length = glm::length(offset);
  // Keeps the direction and cuts the length: with radius 168, a pull of 336 units is halved and
  // the value gets length 1.
  if (length > radius) offset *= radius / length;
  value_ = radius > 0 ? offset / radius : Vec2(0);
  Place(down, offset);
}

void Joystick::OnUpdate(float) {
  if (shown_) return;
  // On real time: out in one move, back in another, then a pause; over and over.
  const float move = std::max(0.01f, hintMoveSeconds);
  // With the defaults a cycle is 2 * 0.7 + 1 = 2.4 seconds; at 0.35 seconds `out` is 0.5 and the
  // knob sits at (50, 50).
  const double cycle = 2 * move + hintPauseSeconds;
  const float t = static_cast<float>(std::fmod(Ctx().GetClock().RealTime() - idleSince_, cycle));
  float out = 0;
  if (t < move)
    out = t / move;
  else if (t < 2 * move)
    out = 1 - (t - move) / move;
  const float eased = 0.5f - 0.5f * std::cos(out * glm::pi<float>());
  Place(RestPosition(), hintOffset * eased);
}

void Joystick::Place(Vec2 basePosition, Vec2 knobOffset) {
  if (base) {
    // Point anchors make the anchored positions plain offsets, whatever size the parent has.
    base->anchorMin = base->anchorMax = Vec2(0);
    base->anchoredPosition = basePosition;
  }
  if (knob) {
    knob->anchorMin = knob->anchorMax = Vec2(0.5f);
    knob->anchoredPosition = knobOffset;
  }
}

}  // namespace engine::ui
