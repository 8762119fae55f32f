#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/Creature.h"
#include "combat/player/PlayerAnimation.h"
#include "combat/player/PlayerAreas.h"
#include "combat/player/PlayerCareer.h"
#include "combat/player/PlayerCombat.h"
#include "combat/player/PlayerFocus.h"
#include "combat/player/PlayerHealth.h"
#include "combat/player/PlayerJoystick.h"
#include "combat/player/PlayerLocomotion.h"
#include "combat/player/PlayerRiding.h"
#include "combat/player/PlayerSequences.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class AllyBillboardPresenter;
class EnergySlider;
class PlayerModel;
class PlayerAnimatorEventReceiver;
class Hat;
class Resource;
class Weapon;
struct WeaponLevelModel;

// The one creature the user controls. Each frame runs its steps in a fixed order (OnUpdate);
// each step lives with its own concern: the joystick, walking, combat, health, career and hats,
// riding, the areas it stands in and the scripted poses.
class PlayerPresenter : public Creature {
 public:
  enum class AnimType { IdleAndMove = 0, Pop = 1, Hat = 2, Die = 3, Riding = 4, Dig = 5 };

  PlayerPresenter();
  ~PlayerPresenter() override;

  // Called once by the creature manager right after the player is placed.
  void Init(std::shared_ptr<PlayerModel> model);

  // Creature.
  float SkillPower() const override { return combat_.SkillPower(); }
  bool IsCombatStatus() const override { return focus_.IsCombatStatus(); }
  engine::Object* Target() const override { return combat_.Target(); }
  engine::Vec3 Forward() const override;
  // The player belongs to no area.
  std::string GetAreaID() const override { return {}; }
  void OnBeHit(float damage, const DamageSource& source) override { health_.OnBeHit(damage, source); }
  void OnFire(const std::string& info) override { combat_.OnFire(info); }
  void OnDead() override { health_.OnDead(); }
  void OnClearState() override;
  void ChangeHP(float newHP) override { health_.ChangeHP(newHP); }
  const SkillSegment* GetSkillSegment(const std::string& info,
                                      GameConstant::SkillAbilityType& type) override {
    return combat_.GetSkillSegment(info, type);
  }
  engine::Object* FirePoint() const override;
  float BaseDamage() const override { return combat_.BaseDamage(); }
  int WeaponLevel() const override;
  float AttackRange() const override { return combat_.AttackRange(); }
  // Sets HP as it stands, without the player's own rules; PlayerHealth calls it.
  void WriteHP(float hp) { Creature::ChangeHP(hp); }

  // The player's stats in force; none before Init.
  PlayerModel* Model() const;
  bool IsFocusedByEnemy() const { return focus_.IsFocusedByEnemy(); }
  float CurrentCombatValue() const;
  engine::Object* RotationObj() const { return rotationObj.Get(); }
  engine::Object* CenterBone() const { return centerBone.Get(); }
  // The animated body under RotationObj (or on a mount's seat).
  engine::Object* BodyObject() const;
  PlayerAnimatorEventReceiver* AnimatorEventReceiver() const;
  bool IsMoving() const { return locomotion_.IsMoving(); }
  float MovementSpeed() const { return locomotion_.MovementSpeed(); }
  bool CantMove() const { return locomotion_.CantMove(); }
  bool IsStoodUp() const { return isStoodUp_; }
  void SetStoodUp(bool stoodUp) { isStoodUp_ = stoodUp; }
  double Now() const { return Creature::Now(); }

  void Teleport(engine::Vec3 position);
  float LatestTeleportTime() const { return latestTeleportTime_; }
  void SetRotation(const engine::Quat& rotation);
  // Turns RotationObj toward a point at its own height.
  void FaceTowards(engine::Vec3 point);
  void PlayAnim(AnimType type) { animation_.PlayAnim(static_cast<int>(type)); }
  void ShowHpBar(bool show);
  void RefreshHpBar();
  HudPresenter* HpBar() const { return hpBar.Get(); }
  void ShowEnergy(float energy);
  // A tip over the head, by text key, fading out.
  void ShowTip(const std::string& key);
  // The warrior's swing effect of a normal attack's segment.
  void PlayAttackEffect(int segmentIndex, float segmentRange);

  // What the player may aim at: live enemies, coin goblins and mimics, in that order; for a
  // Worker, the trees and stones within about `radius`, then the tall trees; the obstacles once
  // the tutorial is over; and whoever can take notice of the player.
  std::vector<ITarget*> EnemyTargets() const;
  std::vector<ITarget*> ResourceTargets(float radius) const;
  std::vector<ITarget*> TallTreeTargets() const;
  std::vector<ITarget*> ObstacleTargets() const;
  std::vector<const Creature*> FocusCandidates() const;
  // The live node of that kind nearest on the ground that the Worker's axe can harvest, with z
  // below zLimit; none without one.
  Resource* ClosestResource(GameConstant::ResourceType type, float zLimit) const;

  // Areas.
  void EnterArea(const std::string& areaID) { areas_.EnterArea(areaID); }
  void ExitArea(const std::string& areaID) { areas_.ExitArea(areaID); }
  bool IsInCamp() const { return areas_.CampID().has_value(); }
  bool IsInArena() const { return areas_.ArenaID().has_value(); }
  bool IsInTrial() const { return areas_.EndlessTrialID().has_value(); }
  const std::optional<std::string>& CampID() const { return areas_.CampID(); }
  bool IsInCampFighting(const std::string& id) const { return IsCombatStatus() && areas_.CampID() == id; }
  bool IsInOpenCampFighting(const std::string& id) const {
    return IsCombatStatus() && areas_.OpenCampID() == id;
  }
  bool IsInArenaFighting(const std::string& id) const { return IsCombatStatus() && areas_.ArenaID() == id; }

  // Scripted poses.
  void StandUp() { sequences_.StandUp(); }
  void DropDown(std::function<void()> onFinished) { sequences_.DropDown(std::move(onFinished)); }
  bool StartDig(engine::Object& spot) { return sequences_.StartDig(spot); }
  void EndDig() { sequences_.EndDig(); }
  void CancelDig() { sequences_.CancelDig(); }

  // HP and revival.
  void RecoverHp(int amount) { health_.RecoverHp(amount); }
  bool CanRebornFree() const { return health_.CanRebornFree(); }
  void Reborn() { health_.Reborn(); }
  void RebornInSitu(bool free) { health_.RebornInSitu(free); }

  // Attacks.
  void Pop() { combat_.Pop(); }
  float Energy() const { return combat_.Energy(); }

  // Career, weapon and hats.
  void PutOnHat(Hat& hat) { career_.PutOnHat(hat); }
  void ChangeWeapon(const WeaponLevelModel* weapon) { career_.ChangeWeapon(weapon); }
  void ChangeTempCareerWeaponAndLevel(GameConstant::CareerType career, const std::string& weaponID,
                                      int level) {
    career_.ChangeTempCareerWeaponAndLevel(career, weaponID, level);
  }
  Weapon* CurrentWeapon() const { return career_.CurrentWeapon(); }
  Hat* CurrentHat() const { return career_.CurrentHat(); }
  bool IsTempCareer() const { return career_.IsTempCareer(); }
  bool IsPutingOnHat() const { return career_.IsPutingOnHat(); }

  // Riding.
  bool CanRiding() const { return true; }
  bool IsRiding() const { return riding_.IsRiding(); }
  std::string CurrentMountID() const { return riding_.CurrentMountID(); }
  void StartRiding(const std::string& mountID) { riding_.StartRiding(mountID); }
  void StopRiding() { riding_.StopRiding(); }

  // The helpers by concern, for one another.
  PlayerJoystick& Joystick() { return joystick_; }
  PlayerLocomotion& Locomotion() { return locomotion_; }
  PlayerAnimation& Animation() { return animation_; }
  PlayerCombat& Combat() { return combat_; }
  PlayerHealth& Health() { return health_; }
  PlayerCareer& Career() { return career_; }
  PlayerRiding& Riding() { return riding_; }
  PlayerAreas& Areas() { return areas_; }
  engine::Vec2 Input() const { return input_; }
  void SetInput(engine::Vec2 input) { input_ = input; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnFixedUpdate(float dt) override;
  void OnDestroy() override;

 private:
  friend class PlayerAnimation;
  friend class PlayerCareer;
  friend class PlayerRiding;
  friend class PlayerLocomotion;
  friend class PlayerHealth;
  void SnapToGround();

  // Set on the template.
  engine::Handle<engine::Object> rotationObj;
  engine::Handle<engine::Object> foot1;
  engine::Handle<engine::Object> foot2;
  engine::Handle<engine::Object> centerBone;
  engine::Handle<engine::Object> hatContainer;
  engine::Handle<engine::Object> leftHand;
  engine::Handle<engine::Object> rightHand;
  engine::Handle<engine::Object> back;
  engine::Handle<engine::Object> braid;
  // The boards over the head (HP bar, tips); they rise while riding.
  std::vector<engine::Handle<engine::Object>> headBoards;
  // The creature's HP bar, as the template gives it.
  engine::Handle<HudPresenter> hpBar;
  engine::Handle<EnergySlider> energySlider;
  engine::Handle<AllyBillboardPresenter> allyBillboardPresenter;
  std::string bowAC = "bowAC";
  std::string swordAC = "swordAC";
  std::string axAC = "axAC";
  std::string hammerAC = "hammerAC";
  std::string spearAC = "spearAC";
  std::string emptyAC = "emptyAC";

  engine::Handle<PlayerAnimatorEventReceiver> animatorEventReceiver_;
  PlayerJoystick joystick_;
  PlayerLocomotion locomotion_;
  PlayerAnimation animation_;
  PlayerFocus focus_;
  PlayerCombat combat_;
  PlayerHealth health_;
  PlayerCareer career_;
  PlayerRiding riding_;
  PlayerAreas areas_;
  PlayerSequences sequences_;
  engine::Vec2 input_{0};
  float latestTeleportTime_ = -1;
  bool isStoodUp_ = true;

  BOOST_DESCRIBE_CLASS(PlayerPresenter, (Creature), (), (),
                       (rotationObj, foot1, foot2, centerBone, hatContainer, leftHand, rightHand, back, braid,
                        headBoards, hpBar, energySlider, allyBillboardPresenter, bowAC, swordAC, axAC,
                        hammerAC, spearAC, emptyAC))
};
