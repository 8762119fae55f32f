#pragma once
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {
class Object;
}

// A world board the player stands at is read and tapped whole: while it is open it slides in
// the view's plane until it lies inside the screen's safe area and off the HUD's side panels,
// and slides back once it closes.
class KeepInView : public engine::Component {
 public:
  // Open while this shows; without it, whenever the board itself is active.
  engine::Handle<engine::Object> openWhile;

  void OnLateUpdate(float dt) override;
  void OnDisable() override;

  // Everything drawn under an object, on the screen (pixels, origin bottom left); nothing when
  // none of it shows.
  static std::optional<engine::ui::Rect> DrawnOnScreen(const engine::Object& object);

  BOOST_DESCRIBE_CLASS(KeepInView, (engine::Component), (openWhile), (), ())

 private:
  // The slide on the screen, and the move it made in the parent's space.
  engine::Vec2 shift_{0};
  engine::Vec3 applied_{0};
};
