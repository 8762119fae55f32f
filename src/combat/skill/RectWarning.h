#pragma once
#include "combat/skill/SingleRectSegmentSO.h"

// Marks on the ground, for a while, the rectangle a later segment of the same attack will hit;
// it hits nothing itself.
class RectWarning : public SingleRectSegmentSO {
 public:
  GameConstant::SkillSegmentType SkillSegmentType() const override {
    return GameConstant::SkillSegmentType::SingleRect;
  }
  void Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float width, float duration, float damage,
            GameConstant::Camp targetCamp, const DamageSource& source) const override;

  BOOST_DESCRIBE_CLASS(RectWarning, (SingleRectSegmentSO), (), (), ())
};
