/*
 * Moves its object straight ahead over a set distance, after an optional delay, and then plays
 * "Idle". Start copies the settings into the countdowns that OnUpdate works off.
 */
#include "shell/prologue/Princess.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"

BRISKTOR_COMPONENT(Princess);

namespace {
// The run clip's feet keep to the ground at 8 m/s at speed 1.
constexpr float kClipGroundSpeed = 8;
}  // namespace

void Princess::Run() {
  Start("Run", 0);
}

void Princess::LiftAndRun() {
  Start("LiftRun", liftSeconds);
}

void Princess::Start(const char* state, float delay) {
  running_ = true;
  delay_ = delay;
  left_ = runDistance;
  if (auto* animator = GetObject().GetInChildren<engine::Animator>()) {
    // At the default run speed this is 4 / 8 = 0.5.
    animator->SetFloat("MoveSpeed", runSpeed / kClipGroundSpeed);
    animator->Play(state);
  }
}

void Princess::OnUpdate(float dt) {
  if (!running_) return;
  if (delay_ > 0) {
    // The frame that uses up the delay does not move her: with 0.8 s and frames of 0.5 s she sets
    // off on the third.
    delay_ -= dt;
    return;
  }
  // The last step is cut to what is left, so she stops at the exact distance.
  const float step = std::min(runSpeed * dt, left_);
  engine::Object& object = GetObject();
  engine::Vec3 forward = object.Forward();
  forward.y = 0;
  // Facing straight up or down leaves no ground direction to normalize; the distance still counts
  // down, so the run ends.
  if (glm::length(forward) > 1e-4f) object.SetPosition(object.Position() + glm::normalize(forward) * step);
  left_ -= step;
  if (left_ <= 0) {
    running_ = false;
    if (auto* animator = object.GetInChildren<engine::Animator>()) animator->Play("Idle");
  }
}
