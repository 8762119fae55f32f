#pragma once
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "combat/skill/IProjectleSkillSegment.h"
#include "data/SkillSegmentSO.h"

// A fan of projectiles: `count` of them, `angle` degrees wide. The fan ends exactly at
// +angle / 2 (to the aim's right) and begins one step inside -angle / 2, so it leans right:
// with 60 degrees and 3 shots they fly at -10, +10 and +30.
class MultiProjectle : public SkillSegmentSO, public IProjectleSkillSegment {
 public:
  GameConstant::SkillSegmentType SkillSegmentType() const override {
    return GameConstant::SkillSegmentType::Projectle;
  }
  void Fire(engine::Vec3 startPos, engine::Vec3 dir, float range, float damage, GameConstant::Camp targetCamp,
            const DamageSource& source) const override;

  // The directions the shots of one firing take, in firing order.
  std::vector<engine::Vec3> Directions(engine::Vec3 dir) const;

  std::string projectileID;
  int count = 1;
  float angle = 0;

  BOOST_DESCRIBE_CLASS(MultiProjectle, (), (projectileID, count, angle), (), ())
};
