#pragma once
#include <optional>
#include <string>

// Tower defence: the island's towers and which of them is fighting.
class TowerManager {
 public:
  // The load step, run by the root after the mounts load.
  void Awake();
  void Save();

  // True while any registered tower is fighting.
  bool IsInTowerFighting() const;
  // The first fighting tower's id in registry order; none while no tower fights.
  std::optional<std::string> TowerFightingID() const;
};
