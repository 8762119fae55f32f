#pragma once
#include "combat/skill/GatlinStrafe.h"

// Shots sprayed at random over the sector, shown and scaled as the strafe. Player weapons only.
class RandomShooting : public GatlinStrafe {
 public:
  BOOST_DESCRIBE_CLASS(RandomShooting, (GatlinStrafe), (), (), ())
};
