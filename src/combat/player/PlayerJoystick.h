#pragma once
#include "engine/core/Math.h"

namespace engine {
class Context;
}

// The floating touch joystick: a touch that begins outside the UI becomes the centre, and the
// direction from there to the finger is the direction of travel, whatever the distance.
class PlayerJoystick {
 public:
  // Reads this frame's touch. Returns the input: x is world x, y is world z; length 0 or 1.
  engine::Vec2 Update(engine::Context& context, bool alive);
  bool IsTouching() const { return isTouching_; }
  engine::Vec2 DownPosition() const { return mouseButtonDownPos_; }

 private:
  bool isTouching_ = false;
  engine::Vec2 mouseButtonDownPos_{0};
};
