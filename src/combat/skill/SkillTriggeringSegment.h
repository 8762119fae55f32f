#pragma once
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "combat/skill/SkillSegment.h"
#include "combat/skill/SkillTriggeringCondition.h"

// A special skill of an enemy, released when all its conditions hold.
struct SkillTriggeringSegment {
  std::vector<SkillTriggeringCondition> TriggeringConditions;
  // The state played on release; the release ends when it has played through.
  std::string AnimationName;
  // Released only while the target is nearer than this on the ground.
  float Range = 0;
  // First available this long after the enemy is set up.
  float DelayTime = 0;
  std::vector<SkillSegment> SkillSegments;
};
BOOST_DESCRIBE_STRUCT(SkillTriggeringSegment, (),
                      (TriggeringConditions, AnimationName, Range, DelayTime, SkillSegments))
