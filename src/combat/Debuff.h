#pragma once
#include <boost/describe/class.hpp>

#include "shell/GameConstant.h"

// What a hit does besides damage: stun, slow down or knock back, for a while of game time.
struct Debuff {
  GameConstant::DebuffType DebuffType = GameConstant::DebuffType::None;
  float DebuffDuration = 0;
};
BOOST_DESCRIBE_STRUCT(Debuff, (), (DebuffType, DebuffDuration))
