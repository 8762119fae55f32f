#include "progression/tower/TowerManager.h"

// No tower registers yet, so none is ever fighting.
bool TowerManager::IsInTowerFighting() const {
  return false;
}

std::optional<std::string> TowerManager::TowerFightingID() const {
  return std::nullopt;
}

void TowerManager::Awake() {}

void TowerManager::Save() {}
