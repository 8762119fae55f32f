#pragma once
#include <boost/describe/class.hpp>

#include "data/SkillSegmentSO.h"
#include "engine/core/Math.h"

class XZQuadrilateral;
struct DamageSource;

// A hit on everything of the target side inside a rectangle on the ground: as it stands, the
// path a dash swept; its subclasses are standing rectangle attacks.
class SingleRectSegmentSO : public SkillSegmentSO {
 public:
  GameConstant::SkillSegmentType SkillSegmentType() const override {
    return GameConstant::SkillSegmentType::Dash;
  }
  // `width` across the line from start to end; `duration` is for a warning to stay.
  virtual void Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float width, float duration, float damage,
                    GameConstant::Camp targetCamp, const DamageSource& source) const;

  // The rectangle from start to end on the ground, `width` across, at the start's height.
  static XZQuadrilateral Rectangle(engine::Vec3 startPoint, engine::Vec3 endPoint, float width);

  BOOST_DESCRIBE_CLASS(SingleRectSegmentSO, (), (), (), ())
};
