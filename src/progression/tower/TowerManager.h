#pragma once
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

class Tower;

// Tower defence: the island's towers, which of them is fighting, and which were completed.
class TowerManager {
 public:
  struct Keys {
    static constexpr const char* TOWER_SAVED_KEY = "QK.VW.MM.TSK";
  };
  struct TowerSaveModel {
    bool IsFinished = false;
  };

  // The load step, run by the root after the mounts load and before the world's objects exist.
  void Awake();
  // Writes every completed tower, also when there is none.
  void Save() const;

  bool IsTowerFinished(const std::string& id) const;
  void SetTowerFinished(const std::string& id, bool isFinished);
  const engine::OrderedMap<std::string, TowerSaveModel>& TowerSaveModelDict() const {
    return towerSaveModelDict_;
  }

  // The first registration of an id wins.
  void AddTower(Tower& tower);
  const engine::OrderedMap<std::string, engine::Handle<Tower>>& TowerDict() const { return towerDict_; }

  // True while any registered tower is fighting.
  bool IsInTowerFighting() const;
  // The first fighting tower in registration order; none while no tower fights.
  Tower* CurrentFightingTower() const;
  std::optional<std::string> TowerFightingID() const;
  // The registered tower's position; the origin for an unknown id.
  engine::Vec3 GetTowerPos(const std::string& id) const;

 private:
  engine::OrderedMap<std::string, TowerSaveModel> towerSaveModelDict_;
  engine::OrderedMap<std::string, engine::Handle<Tower>> towerDict_;
};
