#pragma once
#include <string_view>

#include "engine/core/Math.h"

// Whether a press lands on the UI, so it does not also steer the player.
class InputExtension {
 public:
  // The topmost UI hit under the pointer; with a filter, only a hit whose object's name
  // does not start with it counts. False with no UI running.
  static bool IsMouseRaycastUI(std::string_view filter = {});
  // The same at a touch's screen position (pixels, origin bottom left).
  static bool IsTouchRaycastUI(engine::Vec2 touch, std::string_view filter = {});
};
