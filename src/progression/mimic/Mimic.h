#pragma once
#include <memory>
#include <string>

#include "combat/Creature.h"

class EnemyModel;
class MimicHudPresenter;
class PlayerPresenter;

// A treasure chest on an island slot that is really a monster. It sleeps until the player,
// standing by it, taps its open button; awake, it bites while the player stays in reach and
// dozes off again once the player has left. Killed, it drops its loot and is gone for good.
class Mimic : public Creature {
 public:
  static constexpr const char* IDLE_0 = "Idle_0";  // dormant, lid shut
  static constexpr const char* IDLE_1 = "Idle_1";  // awake
  static constexpr const char* ATTACK = "Attack";
  static constexpr const char* DIE = "Die";

  // Every placement on its slot: the slot's model (which keeps its HP while out of view).
  void Init(std::shared_ptr<EnemyModel> model, const std::string& instanceID);
  // Awake (true) or dormant (false).
  void SetActive(bool active);
  bool IsAwake() const { return isActive_; }
  void PlayAnim(const char* state);
  EnemyModel* Model() const;
  const std::string& InstanceID() const { return instanceID_; }
  MimicHudPresenter* Hud() const;
  // Seconds between bites.
  float AttackInterval() const;

  // Creature.
  float SkillPower() const override { return 0; }
  bool IsCombatStatus() const override { return target_.Get() != nullptr; }
  engine::Object* Target() const override { return target_.Get(); }
  engine::Vec3 Forward() const override;
  std::string GetAreaID() const override { return {}; }
  void OnBeHit(float damage, const DamageSource& source) override;
  // The lid slams: heard with every bite.
  void OnFire(const std::string& info) override;
  void OnDead() override;
  void OnClearState() override;
  const SkillSegment* GetSkillSegment(const std::string& info,
                                      GameConstant::SkillAbilityType& abilityType) override;
  engine::Object* FirePoint() const override;
  float BaseDamage() const override;
  int WeaponLevel() const override { return 1; }
  float AttackRange() const override;

  void OnUpdate(float dt) override;
  // The player's body entering and leaving the open trigger (the only trigger of the mimic).
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

 private:
  PlayerPresenter* Player() const;
  bool IsPlayerBody(const engine::Object& other) const;
  void Animate();
  void DropLoot();

  // Set on the template.
  engine::Handle<engine::Object> activeTrigger;
  engine::Handle<engine::Object> firePoint;

  std::string instanceID_;
  bool isActive_ = false;
  engine::Handle<engine::Object> target_;
  bool needAttack_ = false;
  double lastAttackTime_ = -999;
  bool isAttacking_ = false;
  std::string currentAnim_;

  BOOST_DESCRIBE_CLASS(Mimic, (Creature), (), (), (activeTrigger, firePoint))
};
