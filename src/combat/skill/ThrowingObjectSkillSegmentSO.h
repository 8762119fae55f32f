#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/SkillSegmentSO.h"
#include "engine/core/Math.h"

class ThrowingObject;
struct DamageSource;

// Throws an object from the fire point in an arc onto the target's place, hitting a circle
// of the segment's reach where it lands.
class ThrowingObjectSkillSegmentSO : public SkillSegmentSO {
 public:
  GameConstant::SkillSegmentType SkillSegmentType() const override {
    return GameConstant::SkillSegmentType::ThrowingObject;
  }
  virtual void Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float range, float damage,
                    GameConstant::Camp targetCamp, const DamageSource& source) const;

  // The thrown object's template id.
  std::string throwingObjectID;

 protected:
  // The pooled object, or none.
  ThrowingObject* Take() const;

  BOOST_DESCRIBE_CLASS(ThrowingObjectSkillSegmentSO, (), (throwingObjectID), (), ())
};
