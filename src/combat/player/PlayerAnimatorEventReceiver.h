#pragma once
#include <functional>

#include "combat/AnimatorEventReceiver.h"

// The player body's clip keys: the creature's "Fire" and "Rush", plus "Cover" (an integer,
// non-zero covers) and "Hat" (the hands have put the hat on).
class PlayerAnimatorEventReceiver : public AnimatorEventReceiver {
 public:
  engine::Signal<int> OnCover;
  // One callback at a time; the hat sequence sets it and clears it when it runs.
  std::function<void()> OnHatAnimFished;

  void OnAnimationEvent(const engine::AnimationEvent& event) override;

  BOOST_DESCRIBE_CLASS(PlayerAnimatorEventReceiver, (AnimatorEventReceiver), (), (), ())
};
