#pragma once
#include <boost/describe/class.hpp>

#include "combat/enemy/SingleEnemyConfig.h"

// A guard standing in a closed camp from the start, on one of the area's spawn points.
struct FixedCampEnemyConfig {
  ::SingleEnemyConfig SingleEnemyConfig;
  // An index past the area's spawn points places no guard.
  int GeneratePositionIndex = 0;
};
BOOST_DESCRIBE_STRUCT(FixedCampEnemyConfig, (), (SingleEnemyConfig, GeneratePositionIndex))
