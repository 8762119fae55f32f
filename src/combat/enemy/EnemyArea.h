#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "shell/GameConstant.h"

class Enemy;
class IContains;

// One enemy location at run time: where its enemies are generated and where they act, its
// spawn points and its live enemies. Each frame it follows the player in and out of both
// regions; it also names the navigation graph its enemies walk.
class EnemyArea {
 public:
  EnemyArea(std::string areaID, std::shared_ptr<IContains> genArea, std::shared_ptr<IContains> activityArea,
            std::vector<GameConstant::TerrainLocationInfo> locationInfos);
  ~EnemyArea();

  const std::string& id() const { return id_; }
  const std::vector<GameConstant::TerrainLocationInfo>& enemyLocationInfos() const {
    return enemyLocationInfos_;
  }
  const std::vector<Enemy*>& Enemies() const { return enemies_; }
  bool IsCampArea() const { return isCampArea_; }
  bool isPlayerInGenArea() const { return isPlayerInGenArea_; }
  bool IsPlayerInGenArea() const { return isPlayerInGenArea_; }
  bool IsPlayerInActivityArea() const { return isPlayerInActivityArea_; }
  void SetPlayerInGenArea(bool inside);
  void SetPlayerInActivityArea(bool inside);
  const IContains* ActivityArea() const { return activityArea_.get(); }
  // The ground the area's graph covers: its spawn points and regions, as the data gives them.
  std::pair<engine::Vec3, engine::Vec3> Bounds() const { return {boundsMin_, boundsMax_}; }
  void SetBounds(engine::Vec3 low, engine::Vec3 high);

  // Where the camera rig and the player stand this frame.
  void UpdatePresence(engine::Vec3 cameraRootPosition, engine::Vec3 playerPosition);

  void AddEnemy(Enemy* enemy);
  // A kill that empties the area raises OnEnemiesAllDead.
  void RemoveEnemy(Enemy* enemy, bool die);
  // Every enemy back to its pool, not killed: no loot, no all-dead event.
  void ClearEnemy();
  void SetAllEnemyTarget();
  void ClearAllEnemyTarget();
  void AllEnemyStartFindPlayer();

  engine::Signal<bool> OnPlayerEnterGenArea;
  engine::Signal<bool> OnPlayerEnterActivityArea;
  engine::Signal<> OnEnemiesAllDead;

 private:
  std::string id_;
  std::shared_ptr<IContains> genArea_;
  std::shared_ptr<IContains> activityArea_;
  std::vector<GameConstant::TerrainLocationInfo> enemyLocationInfos_;
  bool isCampArea_;
  std::vector<Enemy*> enemies_;
  bool isPlayerInGenArea_ = false;
  bool isPlayerInActivityArea_ = false;
  engine::Vec3 boundsMin_{0};
  engine::Vec3 boundsMax_{0};
  bool hasBounds_ = false;
};
