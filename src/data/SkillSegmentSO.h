#pragma once
#include "shell/GameConstant.h"

// The asset of one hit, one per segment id: its shape, its targets and its effects. The kind
// tells the skill dispatch which family's Fire to call; each family adds its own.
class SkillSegmentSO {
 public:
  virtual ~SkillSegmentSO() = default;
  virtual GameConstant::SkillSegmentType SkillSegmentType() const = 0;
};
