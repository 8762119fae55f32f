/*
 * Keeps the player's live stats in step with a shared record chosen by career and level. A career
 * or level change first swaps the record through UseRecord, then RefreshInfo copies the stats from
 * it. The model holds plain pointers to its record and weapon, so both must outlive it.
 */
#include "shell/data/PlayerModel.h"

#include <algorithm>

#include "data/PlayerSO.h"
#include "data/WeaponLevelModel.h"
#include "shell/data/SOCenter.h"

PlayerModel::PlayerModel(const PlayerSO& metaModel, GameConstant::Camp camp, GameConstant::CareerType career,
                         const ::WeaponLevelModel* weapon)
    : CreatureModel(metaModel, camp, 1), playerMetaModel_(&metaModel), careerType_(career) {
  ChangeWeapon(weapon);
  RefreshInfo();
}

float PlayerModel::AttackSpeedRate() const {
  return playerMetaModel_->AttackSpeedRate;
}

float PlayerModel::DamageRate() const {
  return playerMetaModel_->DamageRate;
}

void PlayerModel::ChangeWeapon(const ::WeaponLevelModel* weapon) {
  weapon_ = weapon;
  // Empty hands count as melee.
  isMelee_ = weapon ? weapon->IsMelee() : true;
}

void PlayerModel::ChangeCareer(GameConstant::CareerType career) {
  if (career != careerType_) {
    careerType_ = career;
    const ::CreatureSOCenter& creatures = SOCenter::Instance().CreatureSOCenter();
    UseRecord(career == GameConstant::CareerType::None ? creatures.GetPlayerMetaModel(career, 1)
                                                       : creatures.GetPlayerMetaModel(career, Level));
  }
  // Runs even when the career is unchanged, so the call also works as a plain refresh.
  RefreshInfo();
}

void PlayerModel::ChangeLevel(int level) {
  if (level != Level) {
    Level = level;
    // Without a career the new level is stored but the record stays, since None has only its
    // level-1 record.
    if (careerType_ != GameConstant::CareerType::None)
      UseRecord(SOCenter::Instance().CreatureSOCenter().GetPlayerMetaModel(careerType_, level));
  }
  RefreshInfo();
}

void PlayerModel::RefreshInfo() {
  // Must be taken before MaxHP is overwritten. 50 of 100 gives 0.5, so a new maximum of 160 leaves
  // 80; a maximum of 0 counts as full health.
  const float ratio = MaxHP > 0 ? std::min(HP / MaxHP, 1.0f) : 1.0f;
  MaxHP = playerMetaModel_->MaxHP;
  HP = MaxHP * ratio;
  MovementSpeed = playerMetaModel_->MovementSpeed;
  movementSpeedWithoutCombat_ = playerMetaModel_->MovementSpeedWithoutCombat;
}

void PlayerModel::UseRecord(const PlayerSO* record) {
  if (!record) return;
  playerMetaModel_ = record;
  // The base class keeps its own pointer to the record, so both must move together.
  metaModel_ = record;
}
