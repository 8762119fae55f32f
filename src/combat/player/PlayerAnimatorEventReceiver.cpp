/*
 * Hands each clip key to the base receiver first, then raises the cover signal or runs the waiting
 * hat callback.
 */
#include "combat/player/PlayerAnimatorEventReceiver.h"

#include "combat/AnimationEventNames.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(PlayerAnimatorEventReceiver);

void PlayerAnimatorEventReceiver::OnAnimationEvent(const engine::AnimationEvent& event) {
  AnimatorEventReceiver::OnAnimationEvent(event);
  if (event.name == AnimationEventNames::Cover) OnCover.Raise(event.intValue);
  if (event.name == AnimationEventNames::Hat && OnHatAnimFished) {
    // The callback may set the next one; run a copy.
    const std::function<void()> callback = OnHatAnimFished;
    // The callback from PlayerCareer clears OnHatAnimFished while it runs, which would destroy the
    // function being executed.
    callback();
  }
}
