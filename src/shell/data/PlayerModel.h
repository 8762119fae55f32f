#pragma once
#include "combat/CreatureModel.h"

struct PlayerSO;
struct WeaponLevelModel;

// The player's stats in force, built on the record of its career and level; worker allies use
// it too. The player keeps its share of health across career and level changes.
class PlayerModel : public CreatureModel {
 public:
  // weapon: the record in hand, or none.
  PlayerModel(const PlayerSO& metaModel, GameConstant::Camp camp, GameConstant::CareerType career,
              const ::WeaponLevelModel* weapon);

  const PlayerSO& MetaModel() const { return *playerMetaModel_; }
  GameConstant::CareerType CareerType() const { return careerType_; }
  const ::WeaponLevelModel* WeaponLevelModel() const { return weapon_; }
  bool IsMelee() const { return isMelee_; }
  float MovementSpeedWithoutCombat() const { return movementSpeedWithoutCombat_; }
  float AttackSpeedRate() const override;
  float DamageRate() const override;

  void ChangeWeapon(const ::WeaponLevelModel* weapon);
  // Takes the career's record at the current level; career None always has its level-1 record.
  void ChangeCareer(GameConstant::CareerType career);
  void ChangeLevel(int level);
  // Stats from the record, keeping the share of health.
  void RefreshInfo();

 private:
  // A missing record keeps the one in force.
  void UseRecord(const PlayerSO* record);

  const PlayerSO* playerMetaModel_;
  GameConstant::CareerType careerType_;
  const ::WeaponLevelModel* weapon_ = nullptr;
  bool isMelee_ = true;
  float movementSpeedWithoutCombat_ = 0;
};
