#pragma once
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <nlohmann/json_fwd.hpp>

#include "data/TowerInfoSo.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

class PlayerPresenter;
namespace engine {
class Animator;
class Object;
class ParticleSystem;
class SphereCollider;
}  // namespace engine

// One tower-defence challenge: standing 3 s in its trigger starts the fight, a safe circle round
// the tower shrinks from its start radius to 10 m while enemies stream out of its caves, and
// the tower is won once the player has spent the whole fight duration inside the circle. Six
// seconds outside, or a revival at home, gives the fight up; it can be started again.
class Tower : public engine::Component {
 public:
  static constexpr float MIN_DISTANCE = 10;

  struct CriticalTimeGenerateEnemyModel {
    const TowerInfoSo::GenerateEnemyConfig* GenerateEnemyConfig = nullptr;
    int GeneratedCount = 0;
    double LastGenTime = -999;
  };
  // A portal's spawn clocks; they carry over a give-up into the next fight of this run.
  struct PortalModel {
    const TowerInfoSo::PortalEnemyConfig* PortalEnemyConfig = nullptr;
    engine::Handle<engine::Object> GenPoint;
    double LastGenTime = -999;
    float LastCriticalTimeGenerateEnemyProgress = -1;
    std::vector<CriticalTimeGenerateEnemyModel> CriticalTimeGenerateEnemyModels;
  };

  std::string ID;
  engine::Handle<engine::Object> rangeObj;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Animator> progressBarAnimator;
  std::vector<engine::Handle<engine::ParticleSystem>> particles;
  engine::Handle<engine::ParticleSystem> activeParticle;
  std::vector<engine::Handle<engine::Object>> enemyCaveList;

  const TowerInfoSo* Model() const { return model_; }
  bool IsFighting() const { return isFighting_; }
  bool IsPreparing() const { return isPreparing_; }
  bool IsFinished() const { return isFinished_; }
  const std::vector<PortalModel>& PortalModels() const { return portalModels_; }
  float CurrentProgress() const;
  float CurrentDistance() const;
  float PrepareCountDown() const;
  float AlertCountDown() const;
  float CurrentDuration() const { return currentDuration_; }
  // What the fight's analytics tell: the tower, its progress, the player's level and weapon.
  nlohmann::ordered_json FightFacts(const PlayerPresenter& player) const;

  void GiveUp();
  void SetRange(float range);
  void UpdateProgressBar(float progress);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

  BOOST_DESCRIBE_CLASS(Tower, (engine::Component),
                       (ID, rangeObj, animator, progressBarAnimator, particles, activeParticle,
                        enemyCaveList),
                       (), ())

 private:
  double Now() const;
  void RefreshPrepareState();
  void RefreshFightingState(float dt);
  void StartFighting();
  void GenEnemy();
  void Spawn(const TowerInfoSo::GenerateEnemyConfig& config, const PortalModel& portal);
  void Finish();
  void SetTriggerOn(bool on);
  void PlayParticles(bool play);
  void SendEvent(const char* label);

  engine::Handle<engine::SphereCollider> trigger_;
  const TowerInfoSo* model_ = nullptr;
  double prepareEndTime_ = 0;
  bool isFighting_ = false;
  bool isPreparing_ = false;
  float fightingDuration_ = 0;
  float maxDistance_ = 0;
  float currentDuration_ = 0;
  bool isPlayerInRange_ = false;
  double playerGaveUpEndTime_ = 0;
  bool isFinished_ = false;
  engine::TweenSequence seq_;
  std::vector<PortalModel> portalModels_;
};
