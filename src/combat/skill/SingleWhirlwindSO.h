#pragma once
#include "combat/skill/SingleAreaEffectSegmentSO.h"

// A spin around the player: the sector hit, and a whirlwind at the player's feet as wide as
// the reach. Player weapons only.
class SingleWhirlwindSO : public SingleAreaEffectSegmentSO {
 public:
  void Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
            const DamageSource& source) const override;

  BOOST_DESCRIBE_CLASS(SingleWhirlwindSO, (SingleAreaEffectSegmentSO), (), (), ())
};
