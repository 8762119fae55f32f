#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

// Keeps its rectangle inside the part of the screen that no notch or rounded corner
// covers. Put it right under a screen canvas; the insets come from the device.
class SafeArea : public Component {
 public:
  // Layout step: sets the anchors from the screen's insets.
  void Fit(Vec2 screenSize, Vec4 insets);

  BOOST_DESCRIBE_CLASS(SafeArea, (Component), (), (), ())
};

}  // namespace engine::ui
