/*
 * Turns each state of an enemy into calls on the shared Enemy: entering a state sets its
 * animation, movement and combat actions, and ticks keep destination, facing or skill progress
 * current. The states store nothing themselves, so what must outlast a call, such as the pending
 * skill and the death timer, sits on the Enemy. No state here picks its successor.
 */
#include "combat/enemy/EnemyStates.h"

#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyModel.h"
#include "combat/skill/SkillTriggeringSegment.h"
#include "data/EnemySO.h"
#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "shell/GameCenter.h"
#include "world/loot/LootsManager.h"

namespace {

double Now(const Enemy& enemy) {
  return enemy.Ctx().GetClock().Time();
}

}  // namespace

void EnemyIdleState::OnEnter() {
  const bool sleeping = enemy.BossNeedActive() && !enemy.BossIsActive();
  enemy.PlayState(sleeping ? Enemy::IDLE_2 : Enemy::IDLE_1, true);
  enemy.StopAgent();
  if (!enemy.Target() && enemy.IsAtHome()) {
    enemy.BackHome();
    // An already active boss was given IDLE_1 above; at home without a target it ends in IDLE_2
    // instead.
    if (enemy.BossNeedActive()) enemy.PlayState(Enemy::IDLE_2, true);
  }
}

void EnemyIdleState::OnTick() {
  if (enemy.Target()) enemy.FaceTarget();
}

void EnemyMoveState::OnEnter() {
  enemy.StampMove();
  enemy.PlayState(Enemy::RUN, false);
  enemy.SetMoveable(true);
  if (engine::Object* target = enemy.Target()) enemy.SetDestination(target->Position());
}

void EnemyMoveState::OnTick() {
  if (!enemy.IsPlaying(Enemy::RUN, 0)) enemy.PlayState(Enemy::RUN, true);
  if (engine::Object* target = enemy.Target()) {
    // Renewed every tick because the target moves. Without a target a guard heads for its initial
    // position, while any other enemy keeps its last destination.
    enemy.SetDestination(target->Position());
  } else if (enemy.IsGuarding()) {
    enemy.SetDestination(enemy.InitInfo().Position);
  }
  enemy.SetAgentSpeed(enemy.Model()->MovementSpeed * enemy.MovementSpeedDebuffRate());
}

void EnemyAttackState::OnEnter() {
  enemy.StopAgent();
  if (engine::Animator* animator = enemy.Animator()) {
    const float length = enemy.Model()->MetaModel().AnimationLength;
    const float interval = enemy.AttackInterval();
    // Only a clip longer than the attack interval is sped up: 1.5 s against an interval of 1 s
    // gives 1.5, while a 0.8 s clip stays at 1.
    animator->SetFloat(Enemy::ATTACK_SPEED, length > interval ? length / interval : 1.f);
  }
  enemy.PlayState(Enemy::ATTACK, false);
  enemy.FaceTarget();
  enemy.Attack();
}

void EnemyAttackState::OnTick() {
  if (enemy.NormalAttackFollowTarget()) enemy.FaceTarget();
}

void EnemyReleaseSkillState::OnEnter() {
  const SkillTriggeringSegment* skill = enemy.PendingSkill();
  if (!skill) return;
  if (engine::Animator* animator = enemy.Animator()) {
    // An earlier attack may have left this parameter above 1.
    animator->SetFloat(Enemy::ATTACK_SPEED, 1);
    animator->Play(skill->AnimationName, 0);
  }
  enemy.FaceTarget();
  for (const auto& condition : skill->TriggeringConditions) {
    if (condition.TriggerType == SkillTriggeringCondition::SkillTriggerType::TimingCycle) {
      // The wait counts from the start of the cast, and only the first TimingCycle condition sets
      // it: entering at time 30 with a value of 8 allows the next use at 38.
      enemy.SetSkillNextUse(skill, Now(enemy) + condition.ConditionValue);
      break;
    }
  }
}

void EnemyReleaseSkillState::OnTick() {
  const SkillTriggeringSegment* skill = enemy.PendingSkill();
  if (!skill) return;
  if (enemy.IsPlaying(skill->AnimationName, 1)) enemy.SetPendingSkill(nullptr);
}

void EnemyReleaseSkillState::OnExit() {
  // Covers a skill cut short before OnTick cleared it, so it does not stay pending.
  enemy.SetPendingSkill(nullptr);
}

void EnemyVertigoState::OnEnter() {
  enemy.PlayState(Enemy::IDLE_1, true);
  enemy.StopAgent();
}

void EnemyDeathState::OnEnter() {
  enemy.PlayState(Enemy::DEATH, true);
  // Loot needs both the game root and a model; without either, the death still goes through.
  if (GameCenter::IsNotNull())
    if (const EnemyModel* model = enemy.Model())
      GameCenter::Instance()->GetLootsManager().CreateLoot(enemy.GetObject().Position(), &model->Loots(),
                                                           enemy.AreaID());
  enemy.Death();
  Enemy* self = &enemy;
  enemy.DeathTimer() =
      engine::After(Enemy::kDestroySelfTime).BoundTo(enemy).Do([self] { self->ReturnAsKilled(); });
}

void EnemyDeathState::OnExit() {
  // Without this, an enemy that left the state early would still be returned as killed when the
  // timer ran out.
  enemy.DeathTimer().Cancel();
}
