#pragma once
#include "engine/scene/Component.h"

// On the camera rig: each frame, after the camera has moved, fades the see-through pieces that
// stand between the camera and the hero.
class SightKeeper : public engine::Component {
 public:
  void OnLateUpdate(float dt) override;

  BOOST_DESCRIBE_CLASS(SightKeeper, (engine::Component), (), (), ())
};
