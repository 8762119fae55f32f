#pragma once
#include "combat/skill/SingleAreaEffectSegmentSO.h"

// The player's strafing fire: the sector hit, and a stream of shots from the player along it,
// as long as the sector and widening with the square of its reach. Player weapons only.
class GatlinStrafe : public SingleAreaEffectSegmentSO {
 public:
  void Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
            const DamageSource& source) const override;

  BOOST_DESCRIBE_CLASS(GatlinStrafe, (SingleAreaEffectSegmentSO), (), (), ())
};
