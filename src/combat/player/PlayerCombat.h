#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "shell/GameConstant.h"

class ITarget;
class PlayerPresenter;
struct SkillAbility;
struct SkillSegment;
namespace engine {
class Object;
}

// The player never presses attack: a target within the weapon's reach is attacked at the
// weapon's cadence. Moving and landing hits with the finger down charges energy; lifting it with
// more than 0.3 releases a master stroke.
class PlayerCombat {
 public:
  static constexpr float kMasterStrokeThreshold = 0.3f;

  // A candidate inside the search shape.
  struct AimTarget {
    engine::Object* transform = nullptr;
    float disSqr = 0;
  };

  explicit PlayerCombat(PlayerPresenter& player) : player_(player) {}

  // Frame steps 5, 8 and 9, and the attack start of step 10 (true when one started).
  void UpdateEnergy();
  void UpdateTarget();
  void UpdateNormalAttackCooldown();
  bool StartAttack();

  void NormalAttack();
  void MasterStroke();
  // After the creature fired the segment a "Fire" key named.
  void OnFire(const std::string& info);
  const SkillSegment* GetSkillSegment(const std::string& info, GameConstant::SkillAbilityType& type) const;
  // The axe is too weak for this tree or stone.
  void Pop();

  // The nearest of the candidates inside the shape (alive only); with line of sight, the
  // nearest one a ray at chest height reaches.
  engine::Object* FindTarget(const std::vector<ITarget*>& candidates, bool skipLineOfSight);

  float Energy() const { return energy_; }
  // Clamped to 0..1; always 0 for a weapon without a master stroke.
  void SetEnergy(float energy);
  float SkillPower() const { return skillPower_; }
  engine::Object* Target() const { return target_.Get(); }
  void SetMasterAttacking(bool attacking) { isMasterAttacking_ = attacking; }
  bool IsMasterAttacking() const { return isMasterAttacking_; }
  float AttackInterval() const;
  bool CanAttack() const;
  float BaseDamage() const;
  float AttackRange() const;

 private:
  const SkillAbility* NormalAbility() const;
  const SkillAbility* MasterAbility() const;
  bool InSearchShape(engine::Vec3 position) const;
  void RefreshGauge();

  PlayerPresenter& player_;
  engine::Handle<engine::Object> target_;
  std::vector<AimTarget> targets_;
  // The search shape: a circle, or the half circle ahead.
  bool searchHalf_ = false;
  float searchRadius_ = 0;
  engine::Vec3 searchForward_{0, 0, 1};
  bool needNormalAttack_ = false;
  bool needMasterAttack_ = false;
  bool isMasterAttacking_ = false;
  double lastAttackTime_ = -999;
  float energy_ = 0;
  float skillPower_ = 0;
};
