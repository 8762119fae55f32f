#pragma once
#include "combat/skill/SingleAreaEffectSegmentSO.h"

// The hammer's blow: the sector moved 1.8 ahead of the attacker, and a ground impact there.
class HammerSkill : public SingleAreaEffectSegmentSO {
 public:
  void Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
            const DamageSource& source) const override;

  BOOST_DESCRIBE_CLASS(HammerSkill, (SingleAreaEffectSegmentSO), (), (), ())
};
