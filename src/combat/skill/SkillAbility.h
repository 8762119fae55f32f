#pragma once
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "combat/skill/SkillSegment.h"

// One ability of a weapon: its normal attack or its master stroke.
struct SkillAbility {
  std::string AbilityName;
  // The animator state that performs it; a normal attack's clip length under this name sets
  // how fast the swing plays.
  std::string AnimationName;
  std::string NameKey;
  std::string DescKey;
  // The normal attack's reach: the targeting radius and the holder's attack range.
  float Range = 0;
  // Addressed from 0 by the second part of a "Fire" info; a master stroke without any means
  // the weapon has none.
  std::vector<SkillSegment> SkillSegments;
};
BOOST_DESCRIBE_STRUCT(SkillAbility, (), (AbilityName, AnimationName, NameKey, DescKey, Range, SkillSegments))
