#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// On a career house's model: its hat clip's "EmptyOnHatParent" key asks for a new hat.
class HatAnimatorEventReceiver : public engine::Component {
 public:
  engine::Signal<> OnGenHat;

  void OnAnimationEvent(const engine::AnimationEvent& event) override;

  BOOST_DESCRIBE_CLASS(HatAnimatorEventReceiver, (engine::Component), (), (), ())
};
