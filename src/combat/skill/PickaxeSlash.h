#pragma once
#include "combat/skill/SingleAreaSkillSegmentSO.h"

// The pickaxe's swing: the sector hit, with the trees, stones and tall trees inside it as well.
class PickaxeSlash : public SingleAreaSkillSegmentSO {
 public:
  void Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
            const DamageSource& source) const override;

  BOOST_DESCRIBE_CLASS(PickaxeSlash, (SingleAreaSkillSegmentSO), (), (), ())
};
