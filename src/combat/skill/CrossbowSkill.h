#pragma once
#include "combat/skill/SingleAreaEffectSegmentSO.h"

// The crossbow's burst: the sector hit, and a spray of bolts at chest height.
class CrossbowSkill : public SingleAreaEffectSegmentSO {
 public:
  void Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
            const DamageSource& source) const override;

  BOOST_DESCRIBE_CLASS(CrossbowSkill, (SingleAreaEffectSegmentSO), (), (), ())
};
