#pragma once
#include <memory>

#include "engine/scene/Component.h"

class CreatureManager;
class LootsManager;
class PackageManager;
class CampManager;
class OpenCampManager;
class TimeManager;
class UIManager;
class FogManager;
class ConstructionManager;
class TerrainManager;
class GroundCellManager;
class QuestsManager;
class TowerManager;
class MountManager;
class ArenaManager;
class CoinMonsterManager;
class EndlessTrialManager;

// The root of play: owns the game managers, loads their saved state in a fixed order when it
// is created, saves them when the app goes to the background, and refreshes the time scale.
class GameCenter : public engine::Component {
 public:
  GameCenter();
  ~GameCenter() override;

  // The root, made on first access on a persistent object named "GameCenter". Null (with a
  // logged error) once it has been destroyed.
  static GameCenter* Instance();
  // The root if it was already made, else null; never makes one (for code that also runs
  // before the root exists or while it goes away).
  static GameCenter* Existing();
  static bool IsNotNull();
  static bool HasInit();

  // Once per run: starts what play needs running (the quest poll, the played-time timer).
  void Init();
  void Save();

  CreatureManager& GetCreatureManager() const { return *creatureManager_; }
  LootsManager& GetLootsManager() const { return *lootsManager_; }
  PackageManager& GetPackageManager() const { return *packageManager_; }
  CampManager& GetCampManager() const { return *campManager_; }
  OpenCampManager& GetOpenCampManager() const { return *openCampManager_; }
  TimeManager& GetTimeManager() const { return *timeManager_; }
  UIManager& GetUIManager() const { return *uiManager_; }
  FogManager& GetFogManager() const { return *fogManager_; }
  ConstructionManager& GetConstructionManager() const { return *constructionManager_; }
  TerrainManager& GetTerrainManager() const { return *terrainManager_; }
  GroundCellManager& GetGroundCellManager() const { return *groundCellManager_; }
  QuestsManager& GetQuestsManager() const { return *questsManager_; }
  TowerManager& GetTowerManager() const { return *towerManager_; }
  MountManager& GetMountManager() const { return *mountManager_; }
  ArenaManager& GetArenaManager() const { return *arenaManager_; }
  CoinMonsterManager& GetCoinMonsterManager() const { return *coinMonsterManager_; }
  EndlessTrialManager& GetEndlessTrialManager() const { return *endlessTrialManager_; }

  void OnCreate() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  void Load();

  // Creation order of the managers.
  std::unique_ptr<CreatureManager> creatureManager_;
  std::unique_ptr<LootsManager> lootsManager_;
  std::unique_ptr<PackageManager> packageManager_;
  std::unique_ptr<CampManager> campManager_;
  std::unique_ptr<OpenCampManager> openCampManager_;
  std::unique_ptr<TimeManager> timeManager_;
  std::unique_ptr<UIManager> uiManager_;
  std::unique_ptr<FogManager> fogManager_;
  std::unique_ptr<ConstructionManager> constructionManager_;
  std::unique_ptr<TerrainManager> terrainManager_;
  std::unique_ptr<GroundCellManager> groundCellManager_;
  std::unique_ptr<QuestsManager> questsManager_;
  std::unique_ptr<TowerManager> towerManager_;
  std::unique_ptr<MountManager> mountManager_;
  std::unique_ptr<ArenaManager> arenaManager_;
  std::unique_ptr<CoinMonsterManager> coinMonsterManager_;
  std::unique_ptr<EndlessTrialManager> endlessTrialManager_;
};
