#pragma once
#include "combat/skill/SingleAreaSkillSegmentSO.h"

// The axe's swing: the sector hit, with the trees, stones and tall trees inside it as well.
class AxSlash : public SingleAreaSkillSegmentSO {
 public:
  void Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
            const DamageSource& source) const override;

  BOOST_DESCRIBE_CLASS(AxSlash, (SingleAreaSkillSegmentSO), (), (), ())
};
