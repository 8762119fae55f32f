#pragma once
#include <boost/describe/class.hpp>

// One condition of an enemy's special skill.
struct SkillTriggeringCondition {
  // Default never holds; TimingCycle always holds, with the value as cool-down in seconds;
  // BloodPercentage holds while HP over the level-1 MaxHP is at most the value.
  enum class SkillTriggerType { Default = 0, TimingCycle = 1, BloodPercentage = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(SkillTriggerType, Default, TimingCycle, BloodPercentage)

  SkillTriggerType TriggerType = SkillTriggerType::Default;
  float ConditionValue = 0;
};
BOOST_DESCRIBE_STRUCT(SkillTriggeringCondition, (), (TriggerType, ConditionValue))
