#pragma once
#include "engine/scene/Component.h"

// Put on a screen canvas that the UI camera shows (the HUD): the canvas draws only while the
// rig's UI camera is on, so relic views and scripted moves hide it.
class UICameraCanvas : public engine::Component {
 public:
  void OnLateUpdate(float dt) override;

  BOOST_DESCRIBE_CLASS(UICameraCanvas, (engine::Component), (), (), ())
};
