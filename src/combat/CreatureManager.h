#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "shell/GameConstant.h"

class Enemy;
class EnemyArea;
class PlayerPresenter;
struct SingleEnemyConfig;

// The registry of a run's creatures: the player, the allies, the enemy areas and every live
// enemy. It spawns enemies into areas and takes them back when they die or are cleared.
class CreatureManager {
 public:
  static constexpr const char* ENDLESS_TRIAL_ID = "EndlessTrial";
  struct Keys {
    static constexpr const char* PLAYER_CAREER = "QK.VW.CTM.PC";
    static constexpr const char* PLAYER_WEAPON_FOR_EACH_CAREER = "QK.VW.CTM.PWFEC";
  };

  CreatureManager();
  ~CreatureManager();

  // The load step, run by the root.
  void Awake();
  void Save();
  void CreatePlayer();
  PlayerPresenter* Player() const;
  // The career stored by the last save; None when nothing readable is stored.
  static GameConstant::CareerType StoredCareer();
  // The weapon last chosen per career; the player keeps it up to date.
  engine::OrderedMap<GameConstant::CareerType, GameConstant::WeaponType>& SavedPlayerWeaponForCareer() {
    return savedPlayerWeaponForCareer_;
  }

  // Areas, in the order they were registered. An area removed while in use lives on with
  // whoever still holds it.
  const engine::OrderedMap<std::string, std::shared_ptr<EnemyArea>>& EnemyAreas() const {
    return enemyAreas_;
  }
  EnemyArea* GetEnemyArea(const std::string& areaID) const;
  // One area per enemy location of the terrain data, the island's camps among them.
  void RegisterEnemyAreas();
  EnemyArea& AddEnemyArea(std::shared_ptr<EnemyArea> area);
  void RemoveEnemyArea(const std::string& areaID);
  // Follows the player and the camera rig through every area; the container calls it each frame.
  void UpdateEnemyAreas();

  // An enemy of that definition and level at the spawn point, in the area; none (logged) for
  // an unregistered area or an unknown creature.
  Enemy* GetEnemy(const std::string& metaID, GameConstant::CreatureBelonging belonging,
                  const GameConstant::TerrainLocationInfo& locationInfo, const std::string& areaID,
                  int level);
  Enemy* GetEnemy(const SingleEnemyConfig& config, GameConstant::CreatureBelonging belonging,
                  const GameConstant::TerrainLocationInfo& locationInfo, const std::string& areaID);
  // die: killed, rather than cleared with its area.
  void ReturnEnemy(Enemy* enemy, bool die);
  // Every live spawned enemy, in spawn order.
  const std::vector<Enemy*>& AllEnemies() const { return allEnemies_; }
  // An enemy object going away for good.
  void ForgetEnemy(Enemy* enemy);

 private:
  engine::Handle<PlayerPresenter> player_;
  engine::OrderedMap<std::string, std::shared_ptr<EnemyArea>> enemyAreas_;
  std::vector<Enemy*> allEnemies_;
  engine::OrderedMap<GameConstant::CareerType, GameConstant::WeaponType> savedPlayerWeaponForCareer_;
};
