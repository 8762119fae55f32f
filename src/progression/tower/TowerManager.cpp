/*
 * Keeps two maps keyed by tower id: completion records, loaded from and written to one JSON string
 * in PlayerPrefs, and handles to the registered towers. A completion change stays in memory until
 * Save runs. The fighting queries store nothing themselves; they scan the registered towers and
 * ask each live one.
 */
#include "progression/tower/TowerManager.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"
#include "foundation/PlayerPrefs.h"
#include "progression/tower/Tower.h"

void TowerManager::Awake() {
  // Cleared before parsing, so the early return below leaves no records from a previous load.
  towerSaveModelDict_.Clear();
  // Text that is not a JSON object counts as nothing completed.
  const nlohmann::json stored =
      nlohmann::json::parse(PlayerPrefs::GetString(Keys::TOWER_SAVED_KEY), nullptr, false);
  if (!stored.is_object()) return;
  for (const auto& [id, record] : stored.items()) {
    TowerSaveModel model;
    if (record.is_object()) {
      const auto finished = record.find("is_finished");
      // A missing or non-boolean flag reads as false, yet the id still gets a record:
      // {"is_finished": 1} loads as not finished, because 1 is a number.
      model.IsFinished = finished != record.end() && finished->is_boolean() && finished->get<bool>();
    }
    towerSaveModelDict_.Set(id, model);
  }
}

void TowerManager::Save() const {
  nlohmann::ordered_json towers = nlohmann::ordered_json::object();
  for (const auto& [id, model] : towerSaveModelDict_) towers[id] = {{"is_finished", model.IsFinished}};
  PlayerPrefs::SetString(Keys::TOWER_SAVED_KEY, towers.dump());
}

bool TowerManager::IsTowerFinished(const std::string& id) const {
  const TowerSaveModel* model = towerSaveModelDict_.Find(id);
  return model && model->IsFinished;
}

void TowerManager::SetTowerFinished(const std::string& id, bool isFinished) {
  towerSaveModelDict_[id].IsFinished = isFinished;
}

void TowerManager::AddTower(Tower& tower) {
  // Only a handle that still tests true blocks its id; once it tests false, a tower created again
  // under that id takes the entry over.
  if (const engine::Handle<Tower>* known = towerDict_.Find(tower.ID); known && *known) return;
  towerDict_.Set(tower.ID, engine::Handle<Tower>(&tower));
}

bool TowerManager::IsInTowerFighting() const {
  return CurrentFightingTower() != nullptr;
}

Tower* TowerManager::CurrentFightingTower() const {
  for (const auto& [id, tower] : towerDict_)
    if (tower && tower->IsFighting()) return tower.Get();
  return nullptr;
}

std::optional<std::string> TowerManager::TowerFightingID() const {
  const Tower* tower = CurrentFightingTower();
  return tower ? std::optional(tower->ID) : std::nullopt;
}

engine::Vec3 TowerManager::GetTowerPos(const std::string& id) const {
  const engine::Handle<Tower>* tower = towerDict_.Find(id);
  return tower && *tower ? (*tower)->GetObject().Position() : engine::Vec3(0);
}
