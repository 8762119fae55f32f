/*
 * Throws a pooled stone and hands it a landing callback that spawns one enemy at the landing
 * point. The callback runs after the stone's own hit has been dealt, and it looks up the game
 * state again at that time.
 */
#include "combat/skill/ThrowingBigStoneAndEnemy.h"

#include "combat/CreatureManager.h"
#include "combat/DamageSource.h"
#include "combat/enemy/Enemy.h"
#include "combat/skill/ThrowingObject.h"
#include "data/SkillSegmentRegistry.h"
#include "engine/Context.h"
#include "engine/core/Random.h"
#include "shell/GameCenter.h"

BRISKTOR_SKILL_SEGMENT(ThrowingBigStoneAndEnemy);

void ThrowingBigStoneAndEnemy::Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float range, float damage,
                                    GameConstant::Camp targetCamp, const DamageSource& source) const {
  ThrowingObject* thrown = Take();
  if (!thrown) return;
  // The callback runs long after this call has returned, so it owns copies and reads neither this
  // segment nor `source`.
  const std::vector<SingleEnemyConfig> configs = enemyConfigs;
  const std::string areaID = source.areaID;
  thrown->Fire(startPoint, endPoint, range, targetCamp, damage, source, [configs, areaID, endPoint] {
    // A thrower outside any area spawns nobody.
    if (areaID.empty() || configs.empty()) return;
    GameCenter* center = GameCenter::Instance();
    // The arena may have been cleared, and its area removed, while the stone flew.
    if (!center || !center->GetCreatureManager().GetEnemyArea(areaID)) return;
    // The index relies on RangeInt leaving out its upper bound: with three configs the pick must
    // be 0, 1 or 2.
    const int pick = engine::Context::Current().GetRandom().RangeInt(0, static_cast<int>(configs.size()));
    GameConstant::TerrainLocationInfo location;
    location.Position = endPoint;
    location.Rotation = engine::Euler(engine::Vec3(0, 180, 0));
    if (Enemy* enemy = center->GetCreatureManager().GetEnemy(
            configs[static_cast<size_t>(pick)], GameConstant::CreatureBelonging::Arena, location, areaID))
      enemy->SetTarget();
  });
}
