#pragma once
#include <vector>

#include "combat/CreatureModel.h"
#include "data/LootModel.h"

struct EnemySO;

// One enemy's life: its definition scaled to its level, who spawned it and what it drops.
class EnemyModel : public CreatureModel {
 public:
  EnemyModel(const EnemySO& metaModel, GameConstant::Camp camp, GameConstant::CreatureBelonging belonging,
             int level);

  const EnemySO& MetaModel() const { return *enemyMetaModel_; }
  GameConstant::CreatureBelonging CreatureBelonging() const { return creatureBelonging_; }
  const std::vector<LootModel>& Loots() const { return loots_; }
  float AttackSpeedRate() const override { return 1; }
  float DamageRate() const override;
  // MaxHP for the level, keeping the share of health.
  void RefreshInfo();

 private:
  const EnemySO* enemyMetaModel_;
  GameConstant::CreatureBelonging creatureBelonging_;
  std::vector<LootModel> loots_;
};
