#pragma once
#include "combat/skill/SingleAreaEffectSegmentSO.h"

// The spear's thrust: the sector hit, and a thrust streak from the attacker along it.
class SpearSkill : public SingleAreaEffectSegmentSO {
 public:
  void Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
            const DamageSource& source) const override;

  BOOST_DESCRIBE_CLASS(SpearSkill, (SingleAreaEffectSegmentSO), (), (), ())
};
