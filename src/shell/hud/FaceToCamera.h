#pragma once
#include "engine/scene/Component.h"

// Turns a world-space board to look the way the main camera looks, after the frame's moves.
class FaceToCamera : public engine::Component {
 public:
  void OnLateUpdate(float dt) override;

  BOOST_DESCRIBE_CLASS(FaceToCamera, (engine::Component), (), (), ())
};
