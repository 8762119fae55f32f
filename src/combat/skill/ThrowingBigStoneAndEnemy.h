#pragma once
#include <vector>

#include "combat/enemy/SingleEnemyConfig.h"
#include "combat/skill/ThrowingObjectSkillSegmentSO.h"

// An arena boulder: thrown and landing as its base, and where it lands one of the listed
// enemies springs up and goes for the player. Arena enemies only.
class ThrowingBigStoneAndEnemy : public ThrowingObjectSkillSegmentSO {
 public:
  void Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float range, float damage,
            GameConstant::Camp targetCamp, const DamageSource& source) const override;

  // One of these, at random, is spawned; none when the list is empty.
  std::vector<SingleEnemyConfig> enemyConfigs;

  BOOST_DESCRIBE_CLASS(ThrowingBigStoneAndEnemy, (ThrowingObjectSkillSegmentSO), (enemyConfigs), (), ())
};
