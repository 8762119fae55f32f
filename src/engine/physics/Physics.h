#pragma once

namespace engine {

class Context;

// Bodies, casts and triggers on Bullet.
class Physics {
 public:
  explicit Physics(Context& context);
  ~Physics();
  // One fixed step: moves bodies, then reports trigger contacts.
  void Step(float dt);

 private:
  Context& context_;
};

}  // namespace engine
