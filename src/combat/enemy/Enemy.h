#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/NavigatableCreature.h"
#include "engine/time/TimerHandle.h"
#include "foundation/CommonStateMachine.h"

class EnemyArea;
class EnemyModel;
class EnemyBaseFSMState;
struct EnemySO;
class PlayerPresenter;
struct SkillTriggeringSegment;

// The hostile creature. Who spawned it decides how it fights: camps, towers and the trial send
// it after the player wherever it goes inside the area; open camps and arenas make it guard a
// circle round its spawn point, wake the whole area when the player steps in or hits one of
// them, and walk home when it has no target.
class Enemy : public NavigatableCreature {
 public:
  static constexpr const char* ATTACK = "Attack";
  static constexpr const char* IDLE_1 = "Idle";
  static constexpr const char* IDLE_2 = "Idle1";
  static constexpr const char* RUN = "Run";
  static constexpr const char* DEATH = "Death";
  static constexpr float kWarnRadius = 8;
  // Squared ground distance within which an enemy stands at home.
  static constexpr float kHomeSqr = 0.2f;
  static constexpr float kMinMoveSeconds = 0.5f;
  static constexpr float kDestroySelfTime = 1;

  Enemy();
  ~Enemy() override;

  // Every spawn: a fresh model, the area and the spawn point ("home").
  void Init(std::shared_ptr<EnemyModel> model, const std::string& areaID,
            const GameConstant::TerrainLocationInfo& locationInfo);
  EnemyModel* Model() const;
  const std::string& AreaID() const { return areaID_; }
  const GameConstant::TerrainLocationInfo& InitInfo() const { return initInfo_; }
  // The area, while it is registered.
  EnemyArea* Area() const;

  // Creature.
  float SkillPower() const override { return 0; }
  bool IsCombatStatus() const override { return target_.Get() != nullptr; }
  engine::Object* Target() const override { return target_.Get(); }
  engine::Vec3 Forward() const override;
  std::string GetAreaID() const override { return areaID_; }
  void OnBeHit(float damage, const DamageSource& source) override;
  void OnFire(const std::string&) override {}
  void OnDead() override {}
  void OnClearState() override;
  const SkillSegment* GetSkillSegment(const std::string& info,
                                      GameConstant::SkillAbilityType& abilityType) override;
  // The segment a "Fire" key "k_i" names in a definition: normal segment i for k below 1, else
  // segment i of special skill k; none, with an error, when either is out of range.
  static const SkillSegment* FindSkillSegment(const EnemySO& definition, const std::string& info);
  engine::Object* FirePoint() const override;
  float BaseDamage() const override;
  int WeaponLevel() const override { return 1; }
  float AttackRange() const override;
  float AttackRangeSqr() const { return AttackRange() * AttackRange(); }
  float AttackInterval() const;

  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnDestroy() override;

  // Targeting.
  void SetTarget();
  void ClearTarget();
  void StartFindPlayer();
  bool IsStartFindPlayer() const { return startFindPlayer_; }
  // The player stands in the guard circle; a guard then wakes its whole area.
  bool InWarnRange();
  bool IsInAttackRange() const;
  bool IsInSkillRange(float range) const;
  bool InCdTime() const;
  void Attack();
  void Death();
  void ReturnAsKilled();

  bool IsChasing() const;
  bool IsGuarding() const;
  bool IsAtHome() const;
  bool PlayerAlive() const;
  bool PlayerInActivityArea() const;
  void FaceTarget();
  void BackHome();
  void PlayState(const char* state, bool crossFade);
  bool IsPlaying(const std::string& state, double minNormalizedTime) const;

  const SkillTriggeringSegment* PendingSkill() const { return curSkillTriggeringSegment_; }
  void SetPendingSkill(const SkillTriggeringSegment* skill) { curSkillTriggeringSegment_ = skill; }
  void SetSkillNextUse(const SkillTriggeringSegment* skill, double time);
  bool NormalAttackFollowTarget() const { return normalAttackFollowTarget_; }
  bool BossNeedActive() const { return bossNeedActive_; }
  bool BossIsActive() const { return bossIsActive_; }
  double MoveLastTime() const { return moveLastTime_; }
  void StampMove();
  bool InState(const EnemyBaseFSMState* state) const;
  engine::TimerHandle& DeathTimer() { return deathTimer_; }

 private:
  void BuildStateMachine();
  void ScanSkill();
  bool SkillQualifies(const SkillTriggeringSegment& skill, double nextUse) const;
  bool StartMoveTest() const;
  bool StartAttackTest() const;
  bool StopMoveTest() const;
  bool AttackDone() const;
  PlayerPresenter* Player() const;

  engine::Handle<engine::Object> firePoint;

  engine::Handle<engine::Object> target_;
  std::unique_ptr<CommonStateMachine> commonStateMachine_;
  std::vector<std::unique_ptr<EnemyBaseFSMState>> states_;
  EnemyBaseFSMState* initState_ = nullptr;
  EnemyBaseFSMState* releaseSkillState_ = nullptr;
  double lastAttackTime_ = -1e9;
  double moveLastTime_ = 0;
  std::string areaID_;
  bool startFindPlayer_ = false;
  GameConstant::TerrainLocationInfo initInfo_;
  bool normalAttackFollowTarget_ = false;
  std::vector<std::pair<const SkillTriggeringSegment*, double>> skillCdDict_;
  const SkillTriggeringSegment* curSkillTriggeringSegment_ = nullptr;
  bool bossNeedActive_ = false;
  bool bossIsActive_ = false;
  engine::TimerHandle deathTimer_;

  BOOST_DESCRIBE_CLASS(Enemy, (NavigatableCreature), (), (), (firePoint))
};
