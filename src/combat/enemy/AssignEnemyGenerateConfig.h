#pragma once
#include <string>

#include <boost/describe/class.hpp>

// A timed wave of one named creature.
struct AssignEnemyGenerateConfig {
  // The spawn cave; -1 for a random one.
  int GeneratePosition = 0;
  float GenerateTs = 0;
  int GenerateCount = 0;
  float Interval = 0;
  std::string CreatureID;
  int CreatureLevel = 0;
};
BOOST_DESCRIBE_STRUCT(AssignEnemyGenerateConfig, (),
                      (GeneratePosition, GenerateTs, GenerateCount, Interval, CreatureID, CreatureLevel))
