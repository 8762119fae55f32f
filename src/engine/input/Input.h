#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One touch or mouse event, in screen pixels with the origin at the bottom left (+y up).
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int finger = 0;
  Vec2 position{0};
};

// The pointer as the game sees it in the current frame. The primary pointer is the first
// finger down, or the mouse.
class Input {
 public:
  // Queued by the window or the driver; applied at the start of the next frame.
  void Queue(const PointerEvent& event) { queued_.push_back(event); }
  void BeginFrame();

  bool PrimaryDown() const { return down_; }  // went down this frame
  bool PrimaryHeld() const { return held_; }  // is down now
  bool PrimaryUp() const { return up_; }      // went up this frame
  Vec2 PrimaryPosition() const { return position_; }
  const std::vector<PointerEvent>& FrameEvents() const { return frame_; }
  // The device's acceleration in g, as a phone's accelerometer reports it; a desktop has
  // none and lies still, face up.
  Vec3 Acceleration() const { return acceleration_; }
  void SetAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }

 private:
  std::vector<PointerEvent> queued_;
  std::vector<PointerEvent> frame_;
  int primary_ = -1;
  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
  Vec2 position_{0};
  Vec3 acceleration_{0, 0, -1};
};

}  // namespace engine
