/*
 * Routes clip events by name: OnAnimationEvent calls Fire or Rush, each of which raises its own
 * signal, and an event of another name raises nothing.
 */
#include "combat/AnimatorEventReceiver.h"

#include "combat/AnimationEventNames.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(AnimatorEventReceiver);

void AnimatorEventReceiver::Fire(const std::string& info) {
  OnFire.Raise(info);
}

void AnimatorEventReceiver::Rush(const std::string& info) {
  OnRush.Raise(info);
}

void AnimatorEventReceiver::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.name == AnimationEventNames::Fire) Fire(event.text);
  if (event.name == AnimationEventNames::Rush) Rush(event.text);
}
