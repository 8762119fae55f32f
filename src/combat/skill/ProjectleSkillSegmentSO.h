/*
 * Declares the segment asset that fires a single projectile. The template id is the only data it
 * adds, since range, damage, side and source arrive with each call.
 */
#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "combat/skill/IProjectleSkillSegment.h"
#include "data/SkillSegmentSO.h"

// One projectile straight at the aim.
class ProjectleSkillSegmentSO : public SkillSegmentSO, public IProjectleSkillSegment {
 public:
  GameConstant::SkillSegmentType SkillSegmentType() const override {
    return GameConstant::SkillSegmentType::Projectle;
  }
  void Fire(engine::Vec3 startPos, engine::Vec3 dir, float range, float damage, GameConstant::Camp targetCamp,
            const DamageSource& source) const override;

  // The projectile template's id.
  std::string projectileID;

  // Only projectileID is described; the two bases are left out of the list.
  BOOST_DESCRIBE_CLASS(ProjectleSkillSegmentSO, (), (projectileID), (), ())
};
