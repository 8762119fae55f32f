#include "combat/player/PlayerAnimatorEventReceiver.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(PlayerAnimatorEventReceiver);

void PlayerAnimatorEventReceiver::OnAnimationEvent(const engine::AnimationEvent& event) {
  AnimatorEventReceiver::OnAnimationEvent(event);
  if (event.name == "Cover") OnCover.Raise(event.intValue);
  if (event.name == "Hat" && OnHatAnimFished) {
    // The callback may set the next one; run a copy.
    const std::function<void()> callback = OnHatAnimFished;
    callback();
  }
}
