/*
 * Replays the events queued since the last frame into the state of one primary pointer; other
 * fingers leave that state alone.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
  frame_.swap(queued_);
  queued_.clear();
  // A tap whose down and up arrive in one frame ends with down_ and up_ true and held_ false.
  down_ = up_ = false;
  for (const PointerEvent& e : frame_) {
    switch (e.kind) {
      case PointerEvent::Kind::Down:
        if (primary_ < 0) {
          primary_ = e.finger;
          down_ = held_ = true;
          position_ = e.position;
        }
        break;
      case PointerEvent::Kind::Move:
        if (e.finger == primary_) position_ = e.position;
        break;
      case PointerEvent::Kind::Up:
        if (e.finger == primary_) {
          primary_ = -1;
          held_ = false;
          up_ = true;
          position_ = e.position;
        }
        break;
    }
  }
}

}  // namespace engine
