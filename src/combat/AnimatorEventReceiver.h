#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// Sits beside a creature's animator and turns the clips' "Fire" and "Rush" keys into signals
// the creature listens to; the key's text is passed on as it stands.
class AnimatorEventReceiver : public engine::Component {
 public:
  engine::Signal<const std::string&> OnFire;
  engine::Signal<const std::string&> OnRush;

  void Fire(const std::string& info);
  void Rush(const std::string& info);
  void OnAnimationEvent(const engine::AnimationEvent& event) override;

  BOOST_DESCRIBE_CLASS(AnimatorEventReceiver, (engine::Component), (), (), ())
};
