#pragma once
#include <variant>

namespace platform {

enum class PointerPhase { Down, Move, Up, Cancel };

// A finger on the screen, in pixels of the drawn surface with the origin at the bottom left
// (+y up). The mouse is finger 0; touch fingers take the lowest free number.
struct PointerEvent {
  int finger = 0;
  PointerPhase phase = PointerPhase::Down;
  float x = 0;
  float y = 0;

  bool operator==(const PointerEvent&) const = default;
};

// What a phone tells an app about its life. Quit always follows Background, so a game that
// saves on going to the background has saved before it quits.
enum class LifecycleEvent { Background, Foreground, Quit };

// The drawn surface changed size, in pixels.
struct ResizeEvent {
  int pixelWidth = 0;
  int pixelHeight = 0;

  bool operator==(const ResizeEvent&) const = default;
};

using PlatformEvent = std::variant<PointerEvent, LifecycleEvent, ResizeEvent>;

}  // namespace platform
