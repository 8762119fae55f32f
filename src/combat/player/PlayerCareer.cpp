/*
 * Changes the player's career together with the hat, weapon and animator controller that go with
 * it. On foot, PutOnHat starts the hat pose and leaves a callback with the event receiver; the
 * clip's key, or FinishPendingHat, runs it, and only then does the model change. While riding the
 * change happens at once. Weapon choices end in ChangeWeapon, which also remembers the type for
 * the career. A loan takes its own route and sets a flag that keeps the lent career and weapon out
 * of what is remembered.
 */
#include "combat/player/PlayerCareer.h"

#include <algorithm>

#include "combat/CreatureManager.h"
#include "combat/hat/Hat.h"
#include "combat/hat/HatContainer.h"
#include "combat/player/PlayerAnimatorEventReceiver.h"
#include "combat/player/PlayerPresenter.h"
#include "combat/weapon/Weapon.h"
#include "data/WeaponLevelModel.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "foundation/NotificationCenter.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/UIManager.h"
#include "world/construction/ConstructionManager.h"

namespace {
using Career = GameConstant::CareerType;

// A new hat is refused this soon after the last one.
constexpr double kHatInterval = 1;
// The lent career's hat shows this house level.
constexpr int kTempHatLevel = 2;

HatContainer& Hats() {
  return *Containers::Instance()->GetHatContainer();
}

SEPlayer::SoundEffectType HatSound(Career career) {
  switch (career) {
    case Career::Warrior:
      return SEPlayer::SoundEffectType::ChangeWarriorHat;
    case Career::Hunter:
      return SEPlayer::SoundEffectType::ChangeHunterHat;
    default:
      return SEPlayer::SoundEffectType::ChangeWorkerHat;
  }
}
}  // namespace

void PlayerCareer::PutOnHat(Hat& hat) {
  PlayerModel* model = player_.Model();
  if (!model || hat.Type() == model->CareerType() || player_.IsCombatStatus()) return;
  const double now = player_.Now();
  // A refused hat does not restart the interval. After a hat at 10.0, one at 10.6 is refused and
  // one at 11.0 is accepted.
  if (now - lastPutHatTime_ < kHatInterval) return;
  lastPutHatTime_ = now;
  player_.Combat().SetEnergy(0);
  const bool riding = player_.IsRiding();
  // No hat pose plays while riding, so the flag that blocks attacks stays unset there.
  if (!riding) isPutingOnHat_ = true;
  HideCurrentWeapon(true);
  player_.FaceTowards(hat.GetObject().Position());
  // The old hat goes back to its container first, because currentHat_ tracks a single hat and
  // SetCurrentHat overwrites it.
  RemoveCurrentHat();
  SetCurrentHat(hat);
  SEPlayer::Instance()->PlayOneShot(HatSound(hat.Type()));
  // The career is copied because the callback runs later and should not depend on the hat still
  // being there.
  const Career career = hat.Type();
  if (riding) {
    ChangeCareerAndRefreshWeapon(career);
    return;
  }
  player_.PlayAnim(PlayerPresenter::AnimType::Hat);
  if (PlayerAnimatorEventReceiver* receiver = player_.AnimatorEventReceiver())
    receiver->OnHatAnimFished = [this, career] {
      ChangeCareerAndRefreshWeapon(career);
      // Clearing comes last and makes the change run once; a later "Hat" key then finds nothing to
      // call.
      if (PlayerAnimatorEventReceiver* r = player_.AnimatorEventReceiver()) r->OnHatAnimFished = nullptr;
    };
}

// Covers a hat pose that returned to the move state before its key arrived. The pending change
// runs now, so the career still follows the hat already on the head.
void PlayerCareer::FinishPendingHat() {
  PlayerAnimatorEventReceiver* receiver = player_.AnimatorEventReceiver();
  if (receiver && receiver->OnHatAnimFished) {
    // Running the change clears the stored function, so a copy is called.
    const std::function<void()> pending = receiver->OnHatAnimFished;
    pending();
  }
  // A career change on foot starts "HatEnd"; with nothing to follow, the hat is over.
  if (player_.Animation().CurrentState().IsName("Move")) isPutingOnHat_ = false;
}

void PlayerCareer::SetCurrentHat(Hat& hat) {
  engine::Object& object = hat.GetObject();
  object.SetParent(player_.hatContainer.Get(), false);
  // With the parent set and no local offset or turn, the hat sits exactly on the socket.
  object.SetLocalPosition(engine::Vec3(0));
  object.SetLocalRotation(engine::Quat(1, 0, 0, 0));
  currentHat_ = &hat;
  hat.PutOn();
}

void PlayerCareer::RemoveCurrentHat() {
  Hat* hat = currentHat_.Get();
  if (!hat) return;
  hat->PutOff();
  Hats().ReturnHat(*hat);
  currentHat_ = nullptr;
}

// Expects the hat to be on already, except for None, which takes it off. The order matters: the
// weapon choice reads the career from the model, and "HatEnd" has to start after ChangeWeapon,
// which plays the move pose and would otherwise replace it.
void PlayerCareer::ChangeCareerAndRefreshWeapon(Career career) {
  PlayerModel* model = player_.Model();
  if (!model) return;
  model->ChangeCareer(career);
  RefreshWeaponOnCareerChanged();
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::PlayerCareerChanged);
  if (career == Career::None)
    RemoveCurrentHat();
  else if (!player_.IsRiding())
    player_.Animation().PlaySkillAnim("HatEnd");
  // Advancing by one frame applies the state just started, so FinishPendingHat sees "HatEnd" and
  // not "Move" when it checks next.
  player_.Animation().Advance(player_.Ctx().GetClock().Delta());
}

void PlayerCareer::RefreshWeaponOnCareerChanged() {
  const PlayerModel* model = player_.Model();
  if (!model) return;
  const Career career = model->CareerType();
  const std::vector<const WeaponLevelModel*> weapons =
      GameCenter::Instance()->GetConstructionManager().AvailableWeaponLevelModels(career);
  // With no weapon available the choice stays null, ChangeWeapon returns at once and the previous
  // weapon remains in hand.
  const WeaponLevelModel* choice = weapons.empty() ? nullptr : weapons.front();
  const auto& saved = GameCenter::Instance()->GetCreatureManager().SavedPlayerWeaponForCareer();
  if (const GameConstant::WeaponType* type = saved.Find(career))
    for (const WeaponLevelModel* weapon : weapons)
      if (weapon->WeaponType == *type) {
        // The saved entry holds a type and no level, so the first available weapon of that type is
        // taken.
        choice = weapon;
        break;
      }
  ChangeWeapon(choice);
  RefreshBraid();
}

// Swaps the model's weapon, the object in hand and the controller together. A null weapon or a
// dead player changes nothing.
void PlayerCareer::ChangeWeapon(const WeaponLevelModel* weapon) {
  PlayerModel* model = player_.Model();
  if (!weapon || !model || !player_.IsAlive()) return;
  // The model goes first because starting the pose below asks it which layer to use.
  model->ChangeWeapon(weapon);
  RemoveCurrentWeapon();
  if (weapon->WeaponType != GameConstant::WeaponType::Unarmed) {
    // When the lookup finds no entry, the weapon's own Prefab text is used as the asset key.
    const std::string* prefab = SOCenter::Instance().PrefabSoCenter().GetWeaponPrefab(weapon->Prefab);
    engine::Object& object =
        player_.Ctx().GetAssets().Instantiate(prefab ? *prefab : weapon->Prefab, &player_.GetObject());
    if (Weapon* held = object.Get<Weapon>()) {
      held->Bind(player_.rightHand.Get(), player_.leftHand.Get(), player_.back.Get());
      currentWeapon_ = held;
    }
  }
  // The controller has to be in place before the pose, since PlaySkillAnim looks the state up in
  // the current controller.
  player_.Animation().UseControllerFor(weapon->WeaponType);
  if (player_.IsRiding()) {
    player_.PlayAnim(PlayerPresenter::AnimType::Riding);
    // The new weapon was just created, so it has to be hidden again while riding.
    HideCurrentWeapon(true);
  } else {
    player_.PlayAnim(PlayerPresenter::AnimType::IdleAndMove);
  }
  // A lent weapon is not remembered, so the career's own choice survives the loan.
  if (!isTempCareer_)
    GameCenter::Instance()->GetCreatureManager().SavedPlayerWeaponForCareer()[model->CareerType()] =
        weapon->WeaponType;
  // Charge gathered with the previous weapon is not carried over to the new one.
  player_.Combat().SetMasterAttacking(false);
  player_.Combat().SetEnergy(0);
}

void PlayerCareer::RefreshWeaponLevel() {
  const PlayerModel* model = player_.Model();
  const WeaponLevelModel* held = model ? model->WeaponLevelModel() : nullptr;
  if (!held || !currentWeapon_) return;
  for (const WeaponLevelModel* weapon :
       GameCenter::Instance()->GetConstructionManager().AvailableWeaponLevelModels(model->CareerType()))
    if (weapon->ID == held->ID && weapon->Level > held->Level) {
      ChangeWeapon(weapon);
      return;
    }
}

void PlayerCareer::ArmIfCareerWeaponMissing() {
  const PlayerModel* model = player_.Model();
  if (!model || isTempCareer_) return;
  const std::vector<const WeaponLevelModel*> weapons =
      GameCenter::Instance()->GetConstructionManager().AvailableWeaponLevelModels(model->CareerType());
  const WeaponLevelModel* held = model->WeaponLevelModel();
  // Weapons are compared by ID alone, so a mere level difference counts as fitting and is left to
  // RefreshWeaponLevel. Nothing in hand never fits.
  const bool fits = std::any_of(weapons.begin(), weapons.end(), [held](const WeaponLevelModel* weapon) {
    return held && weapon->ID == held->ID;
  });
  if (weapons.empty() || fits) return;
  RefreshWeaponOnCareerChanged();
}

void PlayerCareer::HideCurrentWeapon(bool hide) {
  if (Weapon* weapon = currentWeapon_.Get()) weapon->Hide(hide);
}

void PlayerCareer::RemoveCurrentWeapon() {
  if (Weapon* weapon = currentWeapon_.Get()) weapon->Destroy();
  currentWeapon_ = nullptr;
}

void PlayerCareer::RefreshLevel() {
  if (PlayerModel* model = player_.Model())
    model->ChangeLevel(GameCenter::Instance()->GetConstructionManager().PlayerLevel());
}

void PlayerCareer::ChangeTempCareerWeaponAndLevel(Career career, const std::string& weaponID, int level) {
  PlayerModel* model = player_.Model();
  if (!model) return;
  // A second loan during the first must not overwrite the hero's own career with the lent one.
  if (!isTempCareer_) careerBeforeLoan_ = model->CareerType();
  // Set before ChangeWeapon runs below, which checks this flag to decide whether to save the
  // weapon type.
  isTempCareer_ = true;
  model->ChangeCareer(career);
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::PlayerCareerChanged);
  RemoveCurrentHat();
  Hat& hat = Hats().GetHat(career);
  SetCurrentHat(hat);
  hat.SetLevel(kTempHatLevel);
  model->ChangeLevel(level);
  ChangeWeapon(SOCenter::Instance().WeaponSoCenter().GetWeaponModel(weaponID));
  player_.ShowHpBar(false);
  GameCenter::Instance()->GetUIManager().ChangePlayerInfoState(false);
}

void PlayerCareer::RefreshBraid() {
  const PlayerModel* model = player_.Model();
  // Without a model the braid is shown.
  if (engine::Object* braid = player_.braid.Get())
    braid->SetActive(!model || model->CareerType() != Career::Warrior);
}

GameConstant::CareerType PlayerCareer::OwnCareer() const {
  const PlayerModel* model = player_.Model();
  // During a loan the model holds the lent career, so the value noted at its start is returned.
  // Without a model the result is that same field, None until a loan sets it.
  if (isTempCareer_ || !model) return careerBeforeLoan_;
  return model->CareerType();
}

Weapon* PlayerCareer::CurrentWeapon() const {
  return currentWeapon_.Get();
}

Hat* PlayerCareer::CurrentHat() const {
  return currentHat_.Get();
}

void PlayerCareer::Clear() {
  RemoveCurrentWeapon();
  // The callback holds a pointer to this object, so it is dropped before a later clip key could
  // run it.
  if (PlayerAnimatorEventReceiver* receiver = player_.AnimatorEventReceiver())
    receiver->OnHatAnimFished = nullptr;
}
