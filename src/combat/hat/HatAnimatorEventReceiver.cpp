/*
 * Turns one named key of the hat animation into the OnGenHat signal and ignores all other events.
 */
#include "combat/hat/HatAnimatorEventReceiver.h"

#include "combat/AnimationEventNames.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(HatAnimatorEventReceiver);

void HatAnimatorEventReceiver::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.name == AnimationEventNames::EmptyOnHatParent) OnGenHat.Raise();
}
