#pragma once
#include "engine/core/Random.h"

// A second random stream, for ids and request salts: seeded from the run's seed and the device
// clock, so ids differ between launches, and drawing from it never moves the game's own sequence.
class SideRandom : public engine::Random {
 public:
  SideRandom();
  static engine::Random& Instance();
};
