#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "shell/GameConstant.h"

class PlayerPresenter;
class Hat;
class Weapon;
struct WeaponLevelModel;

// The player's career, the weapon in hand and the hat on the head. Walking into a hat plays the
// hat pose; its "Hat" key changes the career, the weapon and the controller.
class PlayerCareer {
 public:
  explicit PlayerCareer(PlayerPresenter& player) : player_(player) {}

  void PutOnHat(Hat& hat);
  // On the head socket, worn.
  void SetCurrentHat(Hat& hat);
  void RemoveCurrentHat();
  void ChangeCareerAndRefreshWeapon(GameConstant::CareerType career);
  // The remembered weapon type of the career when it is available, else its first weapon.
  void RefreshWeaponOnCareerChanged();
  void ChangeWeapon(const WeaponLevelModel* weapon);
  // A higher level of the weapon in hand replaces it.
  void RefreshWeaponLevel();
  // A hat worn before its house handed out a weapon leaves the old career's weapon in hand:
  // once the career has one, the hero takes it up.
  void ArmIfCareerWeaponMissing();
  void HideCurrentWeapon(bool hide);
  void RemoveCurrentWeapon();
  // The model takes the player level.
  void RefreshLevel();
  // Lends a career, weapon and level for the prologue. A loan is never saved: the stored career
  // and the per-career weapons stay the hero's own.
  void ChangeTempCareerWeaponAndLevel(GameConstant::CareerType career, const std::string& weaponID,
                                      int level);
  void EndTempCareer() { isTempCareer_ = false; }
  // The braid shows for every career but Warrior.
  void RefreshBraid();

  // The move state came back while the hat flag is set: run the hat's pending career change,
  // or drop the flag.
  void FinishPendingHat();
  void SetPutingOnHat(bool puting) { isPutingOnHat_ = puting; }
  bool IsPutingOnHat() const { return isPutingOnHat_; }
  bool IsTempCareer() const { return isTempCareer_; }
  // The career to store: the one the hero had before a loan.
  GameConstant::CareerType OwnCareer() const;
  Weapon* CurrentWeapon() const;
  Hat* CurrentHat() const;
  // Back to the pool: no weapon, no hat callback.
  void Clear();

 private:
  PlayerPresenter& player_;
  engine::Handle<Weapon> currentWeapon_;
  engine::Handle<Hat> currentHat_;
  double lastPutHatTime_ = 0;
  bool isPutingOnHat_ = false;
  bool isTempCareer_ = false;
  GameConstant::CareerType careerBeforeLoan_ = GameConstant::CareerType::None;
};
