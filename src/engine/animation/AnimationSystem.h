#pragma once

namespace engine {

class Context;

// Evaluates every animator after the frame's updates and fires clip events.
class AnimationSystem {
 public:
  explicit AnimationSystem(Context& context);
  ~AnimationSystem();
  void Update(float dt);

 private:
  Context& context_;
};

}  // namespace engine
