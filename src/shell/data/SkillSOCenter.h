#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/SkillSegmentSO.h"
#include "engine/core/OrderedMap.h"

// The skill data: every hit's segment asset by segment id.
struct SkillSOCenter {
  engine::OrderedMap<std::string, SkillSegmentSO> SkillDict;

  const SkillSegmentSO* GetSkillSegment(const std::string& skillID) const { return SkillDict.Find(skillID); }
};
BOOST_DESCRIBE_STRUCT(SkillSOCenter, (), (SkillDict))
