/*
 * Scales a definition's health and damage to the enemy's level and picks its loot.
 */
#include "combat/enemy/EnemyModel.h"

#include "data/EnemySO.h"

namespace {

// An enemy with no belonging drops open camp loot too.
bool DropsOpenCampLoot(GameConstant::CreatureBelonging belonging) {
  return belonging == GameConstant::CreatureBelonging::None ||
         belonging == GameConstant::CreatureBelonging::OpenCamp;
}

}  // namespace

EnemyModel::EnemyModel(const EnemySO& metaModel, GameConstant::Camp camp,
                       GameConstant::CreatureBelonging belonging, int level)
    : CreatureModel(metaModel, camp, level),
      enemyMetaModel_(&metaModel),
      creatureBelonging_(belonging),
      loots_(DropsOpenCampLoot(belonging) ? metaModel.OpenCampLoots : metaModel.CampLoots) {
  RefreshInfo();
}

float EnemyModel::DamageRate() const {
  // Growth is linear from level 1: a rate of 0.1 at level 5 gives 1.4.
  return enemyMetaModel_->GrowthDamageSpeedRate * static_cast<float>(Level - 1) + 1;
}

void EnemyModel::RefreshInfo() {
  // Taken before MaxHP changes: 50 of 100 becomes 70 of 140. With no MaxHP yet, health starts
  // full.
  const float share = MaxHP > 0 ? HP / MaxHP : 1;
  MaxHP = enemyMetaModel_->MaxHP * (enemyMetaModel_->GrowthHPRate * static_cast<float>(Level - 1) + 1);
  HP = MaxHP * share;
  MovementSpeed = enemyMetaModel_->MovementSpeed;
}
