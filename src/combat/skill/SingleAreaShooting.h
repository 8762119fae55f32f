#pragma once
#include <string>

#include "combat/skill/SingleAreaSkillSegmentSO.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

// A blast of shots: a cone of fire as wide as the sector whose pellets live just long enough
// to reach its rim, then the sector hit.
class SingleAreaShooting : public SingleAreaSkillSegmentSO {
 public:
  void Fire(const XZSector& sector, float damage, GameConstant::Camp targetCamp,
            const DamageSource& source) const override;

  // A cone system whose first child has its own system.
  std::string particlePrefab;

 private:
  mutable engine::Handle<engine::Object> particleInstance;
  mutable engine::Handle<engine::ParticleSystem> subP;

  BOOST_DESCRIBE_CLASS(SingleAreaShooting, (SingleAreaSkillSegmentSO), (particlePrefab), (), ())
};
