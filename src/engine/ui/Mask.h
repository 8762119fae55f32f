#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

// Cuts what the object's children draw, and where they take hits, to the object's
// rectangle; an inverse mask cuts a hole there instead (a highlight in a dark overlay).
class Mask : public Component {
 public:
  bool inverse = false;

  BOOST_DESCRIBE_CLASS(Mask, (Component), (inverse), (), ())
};

}  // namespace engine::ui
