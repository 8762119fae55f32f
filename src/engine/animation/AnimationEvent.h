#pragma once
#include <string>

namespace engine {

// A moment marked in a clip ("Fire", "Footstep"), handed to every component of the animator's
// object through Component::OnAnimationEvent when the clip crosses it.
struct AnimationEvent {
  std::string name;
  std::string text;
  int intValue = 0;
  float floatValue = 0;
};

}  // namespace engine
