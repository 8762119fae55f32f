#include <algorithm>

#include "Measures.h"
#include "Session.h"
#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "progression/tower/Tower.h"
#include "progression/tower/TowerManager.h"
#include "progression/trial/EndlessTrial.h"
#include "progression/trial/EndlessTrialManager.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "world/fog/FogManager.h"

namespace bench {

namespace {

constexpr float kMiddleX = 166, kMiddleZ = 102;  // the trial's circle

// The fight's frames, its busiest moment and a picture every few seconds of it.
class FightLog {
 public:
  explicit FightLog(Session& session) : session_(session) { session_.Time(&frames_); }

  // Between steps of the fight: counts the enemies and now and then takes a picture (untimed).
  void Look(double fightSeconds) {
    peak_ = std::max(peak_, session_.Enemies());
    if (fightSeconds < nextShot_) return;
    nextShot_ = fightSeconds + 10;
    session_.Time(nullptr);
    nlohmann::json view = session_.Shot();
    view["enemies"] = session_.Enemies();
    views_.push_back(view);
    session_.Time(&frames_);
  }

  nlohmann::json Report(double seconds) {
    session_.Time(nullptr);
    nlohmann::json report = frames_.Report();
    report["game_seconds"] = Round(seconds, 1);
    report["peak_enemies"] = peak_;
    report["views"] = views_;
    return report;
  }

 private:
  Session& session_;
  FrameTimes frames_;
  int peak_ = 0;
  double nextShot_ = 5;
  nlohmann::json views_ = nlohmann::json::array();
};

void ReadyToFight(Session& session) {
  session.PastTutorial();
  session.ArmAsWarrior();
  GameCenter::Instance()->GetFogManager().ClearAllFog();
}

}  // namespace

nlohmann::json TowerFight(const std::filesystem::path& profile, const std::filesystem::path& content,
                          const Scale& scale) {
  Session session(profile, content);
  ReadyToFight(session);
  // The highlands tower: the longest defence, from three caves at once.
  const engine::Handle<Tower>* held = GameCenter::Instance()->GetTowerManager().TowerDict().Find("Tower_2");
  if (!held || !held->Get()) throw std::runtime_error("no tower Tower_2");
  Tower& tower = *held->Get();
  const engine::Vec3 at = tower.GetObject().Position();
  session.Teleport({at.x, at.y, at.z - 9});
  session.Do("wait 1");
  session.WalkTo(at.x, at.z - 3.2f, 0.6f);
  session.Do("wait 3.5");
  if (!tower.IsFighting()) throw std::runtime_error("the tower's defence did not start");
  FightLog log(session);
  const double limit = scale.quick ? 20 : 150;
  double seconds = 0;
  for (; seconds < limit && tower.IsFighting(); seconds += 0.5) {
    log.Look(seconds);
    const engine::Vec3 hero = session.HeroAt();
    if (glm::length(engine::Vec2(hero.x - at.x, hero.z - at.z)) > 6)
      session.WalkTo(at.x, at.z - 3.5f, 1.5f, 4);
    session.Do("wait 0.5");
    session.KeepHale();
  }
  nlohmann::json report = log.Report(seconds);
  report["won"] = tower.IsFinished();
  return report;
}

nlohmann::json TrialBossWave(const std::filesystem::path& profile, const std::filesystem::path& content,
                             const Scale& scale) {
  Session session(profile, content);
  ReadyToFight(session);
  session.Do("teleport 154.5 8 101");
  session.Do("wait 1.5");
  session.WalkTo(kMiddleX, kMiddleZ, 1.5f, 60);
  session.Do("wait 1");
  EndlessTrial* trial = GameCenter::Instance()->GetEndlessTrialManager().GetEndlessTrial();
  if (!trial || trial->CurrentState() != EndlessTrial::State::Trialing)
    throw std::runtime_error("the trial did not start");
  // Straight to the last wave, the one with the most enemies and the strongest boss.
  const int last =
      static_cast<int>(SOCenter::Instance().EndlessTrailSOCenter().EndlessTrailMetaModel.Waves.size()) - 1;
  if (EnemyArea* area = trial->GetEnemyArea()) area->ClearEnemy();
  trial->StartTrial(last);
  // Its crowd fells a hero of any life in one blow; a fall would end the run.
  session.Hero().Invincible(static_cast<float>(scale.quick ? 30 : 200));
  FightLog log(session);
  const double limit = scale.quick ? 20 : 180;
  bool bossCame = false;
  double seconds = 0;
  const auto running = [&] {
    return trial->CurrentState() == EndlessTrial::State::Trialing && trial->CurrentWaveIndex() == last;
  };
  // The hero holds the middle of the circle; the wave comes to it and the sword swings by itself.
  for (; seconds < limit && running(); seconds += 0.5) {
    log.Look(seconds);
    bossCame = bossCame || trial->Boss() != nullptr;
    const engine::Vec3 hero = session.HeroAt();
    if (glm::length(engine::Vec2(hero.x - kMiddleX, hero.z - kMiddleZ)) > 2.5f)
      session.WalkTo(kMiddleX, kMiddleZ, 1.f, 4);
    session.Do("wait 0.5");
    session.KeepHale();
  }
  nlohmann::json report = log.Report(seconds);
  report["wave"] = last;
  report["boss_came"] = bossCame;
  report["wave_cleared"] = trial->CurrentWaveIndex() > last;
  report["given_up"] = trial->CurrentState() != EndlessTrial::State::Trialing;
  return report;
}

}  // namespace bench
