#pragma once
#include <string>

#include <boost/describe/class.hpp>

// One enemy pick of a spawner: which creature, at which level, and its weight.
struct SingleEnemyConfig {
  std::string CreatureID;
  int CreatureLevel = 0;
  // A camp's random pick weighs it DisplayRate x 100 (in single precision, so 0.35 weighs 35);
  // the endless trial spawns it that many times per spawn point, rounded.
  float DisplayRate = 0;

  int PickWeight() const { return static_cast<int>(DisplayRate * 100.0f); }
};
BOOST_DESCRIBE_STRUCT(SingleEnemyConfig, (), (CreatureID, CreatureLevel, DisplayRate))
