#pragma once
#include "engine/scene/Component.h"

// The one creature the user controls.
class PlayerPresenter : public engine::Component {
 public:
  // Called once by the creature manager right after the player is placed.
  void Init();

  BOOST_DESCRIBE_CLASS(PlayerPresenter, (engine::Component), (), (), ())
};
