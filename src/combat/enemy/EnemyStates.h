/*
 * Declares the states an enemy can be in, all built on one base that ties a state to its Enemy.
 * The state machine works them through OnEnter, OnTick and OnExit, and an empty override means
 * that step needs no work.
 */
#pragma once
#include "engine/time/TimerHandle.h"
#include "foundation/IFSMState.h"

class Enemy;

// One state of an enemy's machine.
class EnemyBaseFSMState : public IFSMState {
 public:
  explicit EnemyBaseFSMState(Enemy& owner) : enemy(owner) {}

 protected:
  // Held by reference, so the Enemy must outlive its states and a state cannot be moved to another
  // enemy.
  Enemy& enemy;
};

class EnemyIdleState : public EnemyBaseFSMState {
 public:
  using EnemyBaseFSMState::EnemyBaseFSMState;
  void OnEnter() override;
  void OnTick() override;
  void OnExit() override {}
};

class EnemyMoveState : public EnemyBaseFSMState {
 public:
  using EnemyBaseFSMState::EnemyBaseFSMState;
  void OnEnter() override;
  void OnTick() override;
  void OnExit() override {}
};

class EnemyAttackState : public EnemyBaseFSMState {
 public:
  using EnemyBaseFSMState::EnemyBaseFSMState;
  void OnEnter() override;
  void OnTick() override;
  void OnExit() override {}
};

class EnemyReleaseSkillState : public EnemyBaseFSMState {
 public:
  using EnemyBaseFSMState::EnemyBaseFSMState;
  void OnEnter() override;
  void OnTick() override;
  void OnExit() override;
};

// Acts on entry only: the enemy stands idle with its agent stopped until something else changes
// the state.
class EnemyVertigoState : public EnemyBaseFSMState {
 public:
  using EnemyBaseFSMState::EnemyBaseFSMState;
  void OnEnter() override;
  void OnTick() override {}
  void OnExit() override {}
};

// Seen for destroySelfTime, then back to the pool as a kill.
class EnemyDeathState : public EnemyBaseFSMState {
 public:
  using EnemyBaseFSMState::EnemyBaseFSMState;
  void OnEnter() override;
  void OnTick() override {}
  void OnExit() override;
};
