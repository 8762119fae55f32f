#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "shell/GameConstant.h"

struct ArenaModel;

// A boss arena on the island: its boss and escort stand when the player (or the camera) comes
// near, hunt the player who walks in, and go when the player goes far away; the last kill
// clears the arena for good.
class ArenaPresenter : public engine::Component {
 public:
  ArenaModel* Model() const { return model_; }
  // The first live enemy, or the first enemy spot when none stands.
  engine::Vec3 GetFirstEnemyPos() const;
  // Brings the enemies now when none stands and the player is near enough to see them.
  void ForceCreateEnemies();

  void OnCreate() override;
  void OnStart() override;

  std::string id;

  BOOST_DESCRIBE_CLASS(ArenaPresenter, (engine::Component), (id), (), ())

 private:
  void OnPlayerEnterActivityArea(bool enter);
  void OnPlayerEnterGenArea(bool enter);
  void CreateEnemies();
  void ClearEnemies();
  void OnEnemiesAllDead();
  void OnEnemiesAllDeadFinished();
  void SendFight(const char* label) const;

  ArenaModel* model_ = nullptr;
  std::vector<GameConstant::TerrainLocationInfo> enemyLocationInfos;
  std::vector<engine::Subscription> areaSubscriptions_;
};
