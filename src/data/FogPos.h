#pragma once
#include <boost/describe/class.hpp>

#include "engine/core/Math.h"

// A fogged cell as a world position on the ground plane; saved as {"x": .., "z": ..}.
struct FogPos {
  float x = 0;
  float z = 0;

  engine::Vec3 Pos() const { return {x, 0, z}; }
};
BOOST_DESCRIBE_STRUCT(FogPos, (), (x, z))
