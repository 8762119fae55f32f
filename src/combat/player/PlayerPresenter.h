#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// The one creature the user controls.
class PlayerPresenter : public engine::Component {
 public:
  // Called once by the creature manager right after the player is placed.
  void Init();
  // Moves the character there at once and remembers when.
  void Teleport(engine::Vec3 position);
  float LatestTeleportTime() const { return latestTeleportTime_; }

 private:
  float latestTeleportTime_ = -1;

 public:
  BOOST_DESCRIBE_CLASS(PlayerPresenter, (engine::Component), (), (), ())
};
