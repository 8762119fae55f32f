#pragma once
#include "engine/scene/Component.h"

// Stands a camp piece on the island's ground where it was placed, whatever the slope under
// the camp: walls, caves and tents keep their x and z and take the ground's height.
class GroundSnap : public engine::Component {
 public:
  void OnStart() override;

  // Metres above the ground (negative sinks a foot into a slope).
  float offset = 0;

  BOOST_DESCRIBE_CLASS(GroundSnap, (engine::Component), (offset), (), ())
};
