#pragma once
#include <boost/describe/enum.hpp>

// Which manager keeps a streamed object of the terrain data.
enum class DynamicLoadingType {
  Resource = 0,
  TallTree = 1,
  Obstacle = 2,
  Decoration = 3,
  Tomb = 4,
  Mimic = 5,
  Relic = 6
};
BOOST_DESCRIBE_ENUM(DynamicLoadingType, Resource, TallTree, Obstacle, Decoration, Tomb, Mimic, Relic)
