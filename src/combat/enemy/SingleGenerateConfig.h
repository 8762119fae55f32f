#pragma once
#include <boost/describe/class.hpp>

// A timed wave of a closed camp, its enemies picked at random from the camp's pool.
struct SingleGenerateConfig {
  // The spawn cave; -1 for a random one.
  int GeneratePosition = 0;
  // Seconds after the camp's start.
  float GenerateTs = 0;
  int GenerateCount = 0;
  // Seconds between two spawns.
  float Interval = 0;
};
BOOST_DESCRIBE_STRUCT(SingleGenerateConfig, (), (GeneratePosition, GenerateTs, GenerateCount, Interval))
