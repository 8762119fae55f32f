#pragma once
#include <boost/describe/class.hpp>

#include "data/SkillSegmentSO.h"

class XZSector;
struct DamageSource;

// A hit on everything of the target side inside a sector around the attacker: melee swings
// and short bursts of shots.
class SingleAreaSkillSegmentSO : public SkillSegmentSO {
 public:
  GameConstant::SkillSegmentType SkillSegmentType() const override {
    return GameConstant::SkillSegmentType::SingleArea;
  }
  // The sector's apex is the attacker, its direction the attacker's facing.
  virtual void Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
                    const DamageSource& source) const;

  BOOST_DESCRIBE_CLASS(SingleAreaSkillSegmentSO, (), (), (), ())
};
