#pragma once
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shell/GameConstant.h"

class Box;
class OpenCampModel;

// An open camp: guards standing around a treasure box. They appear when the player comes near
// (after the tutorial, and once their wait is over), the box unlocks when the last one falls,
// and walking into it pays the loot, with the camp's special items once.
class OpenCampPresenter : public engine::Component {
 public:
  static constexpr float SPECIAL_CHANCE = 0.3f;

  engine::Vec3 GetBoxPos() const;
  void ForceCreateEnemies();
  void CreateEnemies();
  void ClearEnemies();
  void OnPlayerEnterActivityArea(bool enter);
  void OnPlayerEnterGenArea(bool enter);
  void OnEnemiesAllDead();
  void OnBoxOpend();
  OpenCampModel* Model() const { return model_; }
  double RefreshTime() const { return refreshTime; }

  void OnCreate() override;
  void OnStart() override;

  std::string id;
  engine::Handle<Box> box;

  BOOST_DESCRIBE_CLASS(OpenCampPresenter, (engine::Component), (id, box), (), ())

 private:
  double Now() const;

  OpenCampModel* model_ = nullptr;
  double refreshTime = -999;
  std::vector<GameConstant::TerrainLocationInfo> enemyLocationInfos;
  bool inert_ = true;
};
