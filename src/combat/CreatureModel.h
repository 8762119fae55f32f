#pragma once
#include "shell/GameConstant.h"

struct CreatureSO;

// The runtime record of one creature: its definition, side and hit points.
class CreatureModel {
 public:
  // HP and MaxHP start at the definition's MaxHP.
  CreatureModel(const CreatureSO& metaModel, GameConstant::Camp camp, int level);
  virtual ~CreatureModel() = default;

  const CreatureSO& MetaModel() const { return *metaModel_; }
  bool IsAlive() const { return HP > 0; }
  virtual float AttackSpeedRate() const = 0;
  virtual float DamageRate() const = 0;

  GameConstant::Camp Camp;
  float HP = 0;
  float MaxHP = 0;
  float MovementSpeed = 1;
  int Level = 1;

 protected:
  const CreatureSO* metaModel_;
};
