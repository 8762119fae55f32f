#pragma once
#include <string>

#include "combat/skill/SingleRectSegmentSO.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

// Stone spikes bursting out of the ground along a rectangle: the rectangle hit, and thorns
// that run its length in a tenth of a second.
class StoneThorn : public SingleRectSegmentSO {
 public:
  GameConstant::SkillSegmentType SkillSegmentType() const override {
    return GameConstant::SkillSegmentType::SingleRect;
  }
  void Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float width, float duration, float damage,
            GameConstant::Camp targetCamp, const DamageSource& source) const override;

  std::string particle;

 private:
  mutable engine::Handle<engine::Object> pInstance;

  BOOST_DESCRIBE_CLASS(StoneThorn, (SingleRectSegmentSO), (particle), (), ())
};
