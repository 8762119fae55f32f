/*
 * Runs one enemy from spawn to pool: Init gives it a model, a home and perhaps a target, OnStart
 * builds the state machine, and OnUpdate drives it. Each update scans for a special skill, then
 * looks for the player, then ticks the machine, whose transitions read the target, the pending
 * skill, the clock and the animation. The model's belonging decides between chasing and guarding,
 * and guards alarm one another through their EnemyArea. OnClearState drops the target, the pending
 * skill and the model, so a pooled enemy needs Init again before it acts.
 */
#include "combat/enemy/Enemy.h"

#include <algorithm>

#include "combat/CreatureManager.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/enemy/EnemyModel.h"
#include "combat/enemy/EnemyStates.h"
#include "combat/player/PlayerPresenter.h"
#include "combat/skill/SkillTriggeringSegment.h"
#include "data/EnemySO.h"
#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "shell/GameCenter.h"

BRISKTOR_COMPONENT(Enemy);

namespace {

using Belonging = GameConstant::CreatureBelonging;

// Height is ignored, so slopes and steps don't change a range check. The result stays squared;
// compare it with a squared radius.
float GroundDistanceSqr(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return dx * dx + dz * dz;
}

// The registry, while the root lives; never made anew from here.
CreatureManager* Creatures() {
  GameCenter* root = GameCenter::Existing();
  return root ? &root->GetCreatureManager() : nullptr;
}

}  // namespace

// Constructor and destructor are defined here because states_ owns its objects through unique_ptr,
// which needs the full EnemyBaseFSMState; the header only declares it.
Enemy::Enemy() = default;
Enemy::~Enemy() = default;

EnemyModel* Enemy::Model() const {
  // The cast is unchecked. It holds because Init accepts nothing but an EnemyModel.
  return static_cast<EnemyModel*>(Creature::Model());
}

PlayerPresenter* Enemy::Player() const {
  CreatureManager* creatures = Creatures();
  return creatures ? creatures->Player() : nullptr;
}

EnemyArea* Enemy::Area() const {
  CreatureManager* creatures = Creatures();
  return creatures ? creatures->GetEnemyArea(areaID_) : nullptr;
}

// Runs again for a reused object, so state from the last life is overwritten here. Definition and
// belonging are read before std::move empties the pointer; the reference stays good because it
// names the definition, not the model. Area ID and home are stored before the area and range
// checks that read them.
void Enemy::Init(std::shared_ptr<EnemyModel> model, const std::string& areaID,
                 const GameConstant::TerrainLocationInfo& locationInfo) {
  const EnemySO& definition = model->MetaModel();
  const Belonging belonging = model->CreatureBelonging();
  Creature::Init(std::move(model));
  areaID_ = areaID;
  initInfo_ = locationInfo;
  GetObject().SetPositionAndRotation(locationInfo.Position, locationInfo.Rotation);
  if (auto* body = Rigidbody()) {
    body->SetPosition(locationInfo.Position);
    body->SetRotation(locationInfo.Rotation);
    body->SetVelocity(engine::Vec3(0));
  }
  // Comes after the move to the spawn point, because a missing graph may be centred on the
  // object's current position.
  SetTraversableGraph(areaID);

  target_.Reset();
  startFindPlayer_ = false;
  EnemyArea* area = Area();
  if (IsChasing()) {
    if (area && area->IsPlayerInActivityArea()) SetTarget();
  } else if (IsGuarding()) {
    // InWarnRange already wakes the area's listed enemies; the own SetTarget also covers an enemy
    // that is not in that list yet.
    if (InWarnRange()) {
      SetTarget();
    } else if (area && area->IsPlayerInActivityArea()) {
      // The player is in the area but outside the circle, so OnUpdate repeats the range check
      // until it succeeds.
      startFindPlayer_ = true;
    }
  }
  SetHudVisible(false);

  const double now = Ctx().GetClock().Time();
  skillCdDict_.clear();
  // The delay counts from the spawn: with a DelayTime of 5, an enemy spawned at 100 may first use
  // the skill at 105. The entries point into the definition's own vector, which must not be
  // resized while they are in use.
  for (const SkillTriggeringSegment& skill : definition.SkillTriggeringSegments)
    skillCdDict_.emplace_back(&skill, now + skill.DelayTime);
  normalAttackFollowTarget_ = false;
  SetAgentSpeed(Model()->MovementSpeed);
  curSkillTriggeringSegment_ = nullptr;
  // Far in the past, so the cooldown doesn't hold back the first attack.
  lastAttackTime_ = -1e9;
  bossIsActive_ = false;
  // Both parts are needed: the same prefab outside an arena doesn't wait to be activated.
  bossNeedActive_ = definition.PrefabName == "Boss_Stoneman" && belonging == Belonging::Arena;
  // A reused enemy idles as its new life says (a boss asleep on every visit).
  if (commonStateMachine_ && commonStateMachine_->CurState == initState_) initState_->OnEnter();
}

engine::Vec3 Enemy::Forward() const {
  return GetObject().Forward();
}

engine::Object* Enemy::FirePoint() const {
  return firePoint ? firePoint.Get() : &GetObject();
}

float Enemy::BaseDamage() const {
  return Model() ? Model()->MetaModel().BaseDamage : 0;
}

float Enemy::AttackRange() const {
  return Model() ? Model()->MetaModel().AttackRange : 0;
}

// Seconds between attacks: a base speed of 2 at rate 1 gives 0.5. A missing model or a speed of
// zero or less gives 1 second, which also avoids dividing by zero.
float Enemy::AttackInterval() const {
  const EnemyModel* model = Model();
  if (!model) return 1;
  const float perSecond = model->MetaModel().BaseAttackSpeed * model->AttackSpeedRate();
  return perSecond > 0 ? 1 / perSecond : 1;
}

// A belonging that is neither here nor in IsGuarding leaves both false, and such an enemy never
// passes StartMoveTest.
bool Enemy::IsChasing() const {
  if (!Model()) return false;
  const Belonging b = Model()->CreatureBelonging();
  return b == Belonging::Camp || b == Belonging::Tower || b == Belonging::EndlessTrial;
}

bool Enemy::IsGuarding() const {
  if (!Model()) return false;
  const Belonging b = Model()->CreatureBelonging();
  return b == Belonging::OpenCamp || b == Belonging::Arena;
}

bool Enemy::PlayerAlive() const {
  const PlayerPresenter* player = Player();
  return player && player->IsAlive();
}

bool Enemy::PlayerInActivityArea() const {
  const EnemyArea* area = Area();
  return area && area->IsPlayerInActivityArea();
}

bool Enemy::IsAtHome() const {
  // The limit is already squared: 0.2 means about 0.45 units from the spawn point.
  return GroundDistanceSqr(GetObject().Position(), initInfo_.Position) <= kHomeSqr;
}

void Enemy::BackHome() {
  GetObject().SetPositionAndRotation(initInfo_.Position, initInfo_.Rotation);
  // The body is moved along with the object, so the two agree on where the enemy is.
  if (auto* body = Rigidbody()) {
    body->SetPosition(initInfo_.Position);
    body->SetRotation(initInfo_.Rotation);
  }
}

void Enemy::FaceTarget() {
  if (engine::Object* target = target_.Get()) GetObject().LookAt(target->Position());
}

void Enemy::PlayState(const char* state, bool crossFade) {
  engine::Animator* animator = Animator();
  if (!animator || !animator->HasState(state, 0)) return;
  if (crossFade) {
    animator->CrossFade(state, 0, 0);
  } else {
    animator->Play(state, 0);
  }
}

bool Enemy::IsPlaying(const std::string& state, double minNormalizedTime) const {
  const engine::Animator* animator = Animator();
  // Without an animator a clip counts as finished but never as running: a minimum of 0 gives false
  // and 1 gives true. AttackDone can then still end an attack.
  if (!animator) return minNormalizedTime <= 0 ? false : true;
  const auto info = animator->GetCurrentState(0);
  return info.IsName(state) && info.normalizedTime >= minNormalizedTime;
}

void Enemy::StampMove() {
  moveLastTime_ = Ctx().GetClock().Time();
}

bool Enemy::InState(const EnemyBaseFSMState* state) const {
  return commonStateMachine_ && commonStateMachine_->CurState == state;
}

void Enemy::SetSkillNextUse(const SkillTriggeringSegment* skill, double time) {
  for (auto& [entry, nextUse] : skillCdDict_)
    if (entry == skill) nextUse = time;
}

// Targeting

void Enemy::SetTarget() {
  PlayerPresenter* player = Player();
  target_ = player ? &player->GetObject() : nullptr;
  startFindPlayer_ = false;
}

void Enemy::ClearTarget() {
  startFindPlayer_ = false;
  target_.Reset();
}

// Only guards watch for the player this way; for a chaser the call does nothing.
void Enemy::StartFindPlayer() {
  if (IsGuarding()) startFindPlayer_ = true;
}

// The circle is centred on the spawn point, not on the enemy, so it doesn't move as the enemy
// walks. An offset of 6 and 5 gives 61, below 64, and counts as inside. This is not a pure test:
// for a guard, a hit sets the target of the whole area.
bool Enemy::InWarnRange() {
  const PlayerPresenter* player = Player();
  if (!player) return false;
  const float sqr = GroundDistanceSqr(player->GetObject().Position(), initInfo_.Position);
  if (sqr >= kWarnRadius * kWarnRadius) return false;
  if (IsGuarding())
    if (EnemyArea* area = Area()) area->SetAllEnemyTarget();
  return true;
}

bool Enemy::IsInSkillRange(float range) const {
  const engine::Object* target = target_.Get();
  return target && GroundDistanceSqr(target->Position(), GetObject().Position()) < range * range;
}

bool Enemy::IsInAttackRange() const {
  return IsInSkillRange(AttackRange());
}

bool Enemy::InCdTime() const {
  return Ctx().GetClock().Time() - lastAttackTime_ < AttackInterval();
}

void Enemy::Attack() {
  lastAttackTime_ = Ctx().GetClock().Time();
}

// A hit shows the health display, but only the player's hits alarm a guard's area, and only while
// the player is inside the activity area. The attacker may be gone by the time a shot lands, hence
// the check on the handle.
void Enemy::OnBeHit(float, const DamageSource& source) {
  SetHudVisible(true);
  if (!IsGuarding()) return;
  const engine::Object* hitter = source.transform.Get();
  if (!hitter || !hitter->CompareTag(GameConstant::Tag::PLAYER)) return;
  if (EnemyArea* area = Area(); area && area->IsPlayerInActivityArea()) area->SetAllEnemyTarget();
}

void Enemy::OnTriggerEnter(engine::Object& other) {
  if (IsAlive() && other.CompareTag(GameConstant::Tag::PLAYER)) bossIsActive_ = true;
}

// Skills

const SkillSegment* Enemy::GetSkillSegment(const std::string& info,
                                           GameConstant::SkillAbilityType& abilityType) {
  abilityType = GameConstant::SkillAbilityType::NormalAttack;
  const EnemyModel* model = Model();
  return model ? FindSkillSegment(model->MetaModel(), info) : nullptr;
}

// Key "0_2" names normal segment 2, and "2_0" names segment 0 of the second special skill, because
// k counts from 1 there while i counts from 0. Negative or unreadable indices give null without a
// log entry.
const SkillSegment* Enemy::FindSkillSegment(const EnemySO& definition, const std::string& info) {
  const auto indices = SplitInfoToIndex(info);
  if (!indices || indices->first < 0 || indices->second < 0) return nullptr;
  const auto [k, i] = *indices;
  const std::vector<SkillSegment>* list = &definition.SkillSegments;
  if (k >= 1) {
    if (static_cast<size_t>(k - 1) >= definition.SkillTriggeringSegments.size()) {
      engine::LogError("技能索引不正确");
      return nullptr;
    }
    list = &definition.SkillTriggeringSegments[static_cast<size_t>(k - 1)].SkillSegments;
  }
  if (static_cast<size_t>(i) >= list->size()) {
    engine::LogError("技能片段索引不正确");
    return nullptr;
  }
  return &(*list)[static_cast<size_t>(i)];
}

// All conditions must hold, and a Default condition rules the skill out. TimingCycle adds nothing,
// since the next-use time has been checked already. A skill with no conditions needs only its time
// and its range.
bool Enemy::SkillQualifies(const SkillTriggeringSegment& skill, double nextUse) const {
  if (Ctx().GetClock().Time() < nextUse) return false;
  for (const auto& condition : skill.TriggeringConditions) {
    switch (condition.TriggerType) {
      case SkillTriggeringCondition::SkillTriggerType::Default:
        return false;
      case SkillTriggeringCondition::SkillTriggerType::TimingCycle:
        break;
      case SkillTriggeringCondition::SkillTriggerType::BloodPercentage:
        if (Model()->HP / Model()->MetaModel().MaxHP > condition.ConditionValue) return false;
        break;
    }
  }
  return IsInSkillRange(skill.Range);
}

// The loop doesn't stop at the first match, so the last qualifying skill in definition order wins:
// if the first and third are ready, the third is chosen. Nothing is chosen during a release, so
// the running skill isn't replaced.
void Enemy::ScanSkill() {
  if (!target_ || !PlayerAlive() || InState(releaseSkillState_) || skillCdDict_.empty()) return;
  for (const auto& [skill, nextUse] : skillCdDict_)
    if (SkillQualifies(*skill, nextUse)) curSkillTriggeringSegment_ = skill;
}

// The machine

bool Enemy::StartMoveTest() const {
  if (curSkillTriggeringSegment_) return false;
  const bool attackRunning = IsPlaying(ATTACK, 0) && !IsPlaying(ATTACK, 1);
  if (IsChasing()) {
    return target_ && IsAlive() && PlayerAlive() && !IsInAttackRange() && PlayerInActivityArea() &&
           !attackRunning;
  }
  if (IsGuarding()) {
    if (!IsAlive() || !PlayerAlive()) return false;
    if (!PlayerInActivityArea()) return !target_ && !IsAtHome();
    return target_ && !IsInAttackRange() && !attackRunning;
  }
  return false;
}

bool Enemy::StartAttackTest() const {
  return !curSkillTriggeringSegment_ && target_ && IsAlive() && PlayerAlive() && IsInAttackRange() &&
         !InCdTime();
}

// A move lasts at least 0.5 seconds from the last StampMove, so an enemy at the edge of its range
// doesn't flicker between idle and move. After that a pending skill ends it at once. Otherwise a
// guard without a target stops only at home, and one that keeps its target while the player is
// outside goes on moving.
bool Enemy::StopMoveTest() const {
  if (Ctx().GetClock().Time() - moveLastTime_ < kMinMoveSeconds) return false;
  if (curSkillTriggeringSegment_) return true;
  if (IsChasing()) return IsInAttackRange() || !PlayerAlive();
  if (IsGuarding()) {
    if (!PlayerInActivityArea() || !target_) return !target_ && IsAtHome();
    return IsInAttackRange() || !PlayerAlive();
  }
  return false;
}

// One full pass of the clip ends the attack; a dead or missing player ends it at once.
bool Enemy::AttackDone() const {
  if (!PlayerAlive()) return true;
  return IsAlive() && IsPlaying(ATTACK, 1);
}

void Enemy::BuildStateMachine() {
  auto make = [this]<class State>() -> EnemyBaseFSMState* {
    // The returned raw pointers stay valid while states_ grows, because the vector moves the
    // owners and not the states.
    states_.push_back(std::make_unique<State>(*this));
    return states_.back().get();
  };
  EnemyBaseFSMState* idle = make.template operator()<EnemyIdleState>();
  EnemyBaseFSMState* move = make.template operator()<EnemyMoveState>();
  EnemyBaseFSMState* attack = make.template operator()<EnemyAttackState>();
  EnemyBaseFSMState* release = make.template operator()<EnemyReleaseSkillState>();
  EnemyBaseFSMState* vertigo = make.template operator()<EnemyVertigoState>();
  EnemyBaseFSMState* death = make.template operator()<EnemyDeathState>();
  initState_ = idle;
  releaseSkillState_ = release;

  commonStateMachine_ = std::make_unique<CommonStateMachine>();
  CommonStateMachine& fsm = *commonStateMachine_;
  // Move, attack and release are entered from idle alone, so a change between them passes through
  // idle. Vertigo and death can interrupt any state; death has no transition out, and OnClearState
  // forces the machine back to idle.
  fsm.AddTransition(idle, move, [this] { return StartMoveTest(); });
  fsm.AddTransition(idle, attack, [this] { return StartAttackTest(); });
  fsm.AddTransition(move, idle, [this] { return StopMoveTest(); });
  fsm.AddTransition(vertigo, idle, [this] { return !IsVertigo(); });
  fsm.AddTransition(attack, idle, [this] { return AttackDone(); });
  fsm.AddTransition(idle, release, [this] { return curSkillTriggeringSegment_ != nullptr; });
  fsm.AddTransition(release, idle, [this] { return IsPlaying(IDLE_1, 0) || !curSkillTriggeringSegment_; });
  fsm.AddAnyTransition(death, [this] { return !Model() || Model()->HP <= 0; });
  fsm.AddAnyTransition(vertigo, [this] { return IsVertigo(); });
  fsm.ChangeState(idle);
}

void Enemy::OnStart() {
  BuildStateMachine();
}

void Enemy::OnUpdate(float dt) {
  Creature::OnUpdate(dt);
  if (!Model()) return;
  // Scanned before the tick, so a skill found now can already steer this frame's transitions.
  ScanSkill();
  if (startFindPlayer_ && InWarnRange()) {
    startFindPlayer_ = false;
    SetTarget();
  }
  if (commonStateMachine_) commonStateMachine_->OnTick();
}

// Death and the pool

void Enemy::Death() {
  StopRush();
  StopAgent();
  SetCreatureColliderEnable(false);
  SetEnvironmentColliderEnable(false);
  SetHudVisible(false);
  // A kinematic body is no longer pushed by forces or hits; OnClearState turns this off again for
  // the next life.
  if (auto* body = Rigidbody()) body->SetKinematic(true);
}

void Enemy::ReturnAsKilled() {
  if (CreatureManager* creatures = Creatures()) creatures->ReturnEnemy(this, true);
}

void Enemy::OnClearState() {
  target_.Reset();
  startFindPlayer_ = false;
  bossNeedActive_ = false;
  bossIsActive_ = false;
  if (commonStateMachine_) commonStateMachine_->ChangeState(initState_);
  deathTimer_.Cancel();
  curSkillTriggeringSegment_ = nullptr;
  StopAgent();
  if (auto* body = Rigidbody()) body->SetKinematic(false);
  RefreshHud();
  // The model goes last, after the state change and the display refresh, which may still read it.
  DropModel();
}

void Enemy::OnDestroy() {
  if (CreatureManager* creatures = Creatures()) creatures->ForgetEnemy(this);
}
