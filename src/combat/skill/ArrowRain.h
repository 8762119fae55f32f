#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/SkillSegmentSO.h"
#include "engine/core/Math.h"

struct DamageSource;

// A volley shot up from the archer that falls on the target's place: 0.8 s after the call it
// hits the full circle of the segment's reach there, whoever stands in it then.
class ArrowRain : public SkillSegmentSO {
 public:
  static constexpr float kHitDelay = 0.8f;
  // The falling arrows start this high above the target and wait this long.
  static constexpr float kFallHeight = 9;
  static constexpr float kFallDelay = 0.5f;

  GameConstant::SkillSegmentType SkillSegmentType() const override {
    return GameConstant::SkillSegmentType::ArrowRain;
  }
  void Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float range, float damage,
            GameConstant::Camp camp, const DamageSource& source) const;

  // The volley leaving the archer, and the arrows falling on the target; each made anew per
  // rain, removing itself when played.
  std::string particle1;
  std::string particle2;

  BOOST_DESCRIBE_CLASS(ArrowRain, (), (particle1, particle2), (), ())
};
