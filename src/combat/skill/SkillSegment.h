#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "combat/Debuff.h"

// One hit inside an ability or an enemy skill: which segment asset carries it out, and the
// numbers of this use.
struct SkillSegment {
  std::string SegmentID;
  // Sector radius, rectangle length, landing or rain radius; projectiles fly the creature's reach.
  float SkillRange = 0;
  // Sector opening in degrees, or rectangle width in units.
  float SkillAngle = 0;
  float DamageRate = 1;
  // Seconds a rectangle's warning stays on the ground.
  float AbilityDuration = 0;
  float EnergyAddition = 0;
  Debuff DebuffModel;
  std::string SoundEffectName;
};
BOOST_DESCRIBE_STRUCT(SkillSegment, (),
                      (SegmentID, SkillRange, SkillAngle, DamageRate, AbilityDuration, EnergyAddition,
                       DebuffModel, SoundEffectName))
