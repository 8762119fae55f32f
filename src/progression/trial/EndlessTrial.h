#pragma once
#include <deque>
#include <vector>

#include "combat/enemy/SingleEnemyConfig.h"
#include "data/EndlessTrailMetaModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Enemy;
class EnemyArea;

// The endless trial: waves of timed spawns at fixed points while the player stands in the
// trial's circle. A wave ends when its queue is spent, fewer than 6 enemies stand and its boss
// is dead; leaving gives the run up, dying ends it with the result dialog.
class EndlessTrial : public engine::Component {
 public:
  enum class State { Idle = 0, Pause = 1, Trialing = 2 };

  // One queued spawn: seconds after the wave's start, spawn point, enemy.
  struct GenModel {
    float time = 0;
    int genPoint = 0;
    SingleEnemyConfig enemyConfig;
  };

  // Fewer enemies than this left standing lets the next wave (or the boss) come.
  static constexpr int kThinnedOut = 6;
  // Paid for a run that passed no wave beyond the best.
  static constexpr int kLeastReward = 10;

  // The wave's spawns in time order, ties in the order of the streams.
  static std::deque<GenModel> BuildQueue(const EndlessTrailMetaModel::Wave& wave);
  // The coins for reaching `reached` after a best of `best`.
  static int RewardFor(const EndlessTrailMetaModel& waves, int best, int reached);

  EnemyArea* GetEnemyArea() const;
  State CurrentState() const { return currentState; }
  int CurrentWaveIndex() const { return currentWaveIndex; }
  int TotalCount() const { return totalCount; }
  size_t QueuedCount() const { return genQueue.size(); }
  Enemy* Boss() const;
  engine::Vec3 PlayerRebonPos() const;
  engine::Quat PlayerRebornRotation() const;

  void OnPlayerDie();
  void StartTrial(int index);
  void GiveUp();
  void ChangeState(State state) { currentState = state; }
  void OnPlayerEnter(bool enter);
  void UpdateTrial();
  void CheckRemainingEnemies();
  void GenBoss();
  bool IsBossAlive() const;

  void OnCreate() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

  std::vector<engine::Handle<engine::Object>> genPoints;
  engine::Handle<engine::Object> playerRebornPoint;

  BOOST_DESCRIBE_CLASS(EndlessTrial, (engine::Component), (genPoints, playerRebornPoint), (), ())

 private:
  double Now() const;
  void Spawn(const SingleEnemyConfig& config, int point, bool boss);
  void StopRun();

  State currentState = State::Idle;
  int currentWaveIndex = 0;
  EndlessTrailMetaModel::Wave currentWaveModel;
  double trialStartTime = 0;
  std::deque<GenModel> genQueue;
  bool haveBoss = false;
  bool isGeneratedBoss = false;
  engine::Handle<Enemy> boss;
  int totalCount = 0;
};
