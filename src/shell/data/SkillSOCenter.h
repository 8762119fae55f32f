#pragma once
#include <memory>
#include <string>

#include <boost/describe/class.hpp>

#include "data/SkillSegmentSO.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/OrderedMap.h"

// The skill data: every hit's segment asset by segment id. An asset keeps its effect instance,
// so every creature firing the same id shares it.
struct SkillSOCenter {
  engine::OrderedMap<std::string, std::shared_ptr<SkillSegmentSO>> SkillDict;

  // The asset under the id, or none.
  SkillSegmentSO* GetSkillSegment(const std::string& skillID) const {
    const auto* found = SkillDict.Find(skillID);
    return found ? found->get() : nullptr;
  }
};
BOOST_DESCRIBE_STRUCT(SkillSOCenter, (), (SkillDict))

// A segment asset in the skill table is an object naming its class under "type".
template <>
void engine::ReadField<std::shared_ptr<SkillSegmentSO>>(std::shared_ptr<SkillSegmentSO>& out, const Json& j,
                                                        const FieldContext& at);
