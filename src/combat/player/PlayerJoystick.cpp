/*
 * Turns a touch that began outside the UI into a direction of length 0 or 1 and keeps the HUD's
 * joystick in step with it.
 */
#include "combat/player/PlayerJoystick.h"

#include "engine/Context.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "shell/GameCenter.h"
#include "shell/hud/UIManager.h"

namespace {
UIManager& Hud() {
  return GameCenter::Instance()->GetUIManager();
}
}  // namespace

engine::Vec2 PlayerJoystick::Update(engine::Context& context, bool alive) {
  // The touch state is kept through death, so a finger still down at revival steers from its old
  // centre.
  if (!alive) return engine::Vec2(0);
  const engine::Input& input = context.GetInput();
  if (input.PrimaryDown() && !context.GetUi().IsPointerOverUi()) {
    isTouching_ = true;
    mouseButtonDownPos_ = input.PrimaryPosition();
    // The finger is where it went down: the knob starts at the centre.
    Hud().ChangeVirtualJoystickState(true, mouseButtonDownPos_, mouseButtonDownPos_);
  }
  if (!isTouching_) {
    Hud().ChangeVirtualJoystickState(false, mouseButtonDownPos_, engine::Vec2(0));
    return engine::Vec2(0);
  }
  // Comes after the press test, so a tap pressed and released within one frame also ends here.
  if (!input.PrimaryHeld()) {
    isTouching_ = false;
    Hud().ChangeVirtualJoystickState(false, mouseButtonDownPos_, engine::Vec2(0));
    return engine::Vec2(0);
  }
  const engine::Vec2 offset = input.PrimaryPosition() - mouseButtonDownPos_;
  Hud().ChangeVirtualJoystickState(true, mouseButtonDownPos_, input.PrimaryPosition());
  // Normalizing a zero offset would give NaN. Beyond this limit distance is dropped: offsets (3,
  // 4) and (30, 40) both give (0.6, 0.8).
  if (glm::dot(offset, offset) < 1e-10f) return engine::Vec2(0);
  return glm::normalize(offset);
}
