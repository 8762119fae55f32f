#pragma once
#include "engine/scene/Component.h"

// The pools of streamed world objects: resources, tall trees, obstacles and decorations.
class TerrainContainer : public engine::Component {
 public:
  BOOST_DESCRIBE_CLASS(TerrainContainer, (engine::Component), (), (), ())
};
