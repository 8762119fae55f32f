/*
 * Derives a construction's status, level, model name and paid goods from its static data and saved
 * progress.
 */
#include "data/ConstructionItemModel.h"

ConstructionItemModel::ConsStatus ConstructionItemModel::CurrentConsStatus() const {
  if (RestrictionModel && RestrictionModel->UnlockedLevel > 0) return ConsStatus::Unlocked;
  // A saved level of 0 is enough here; a hidden -1 passes only with AutoUnlocked.
  if (!RestrictionModel || MetaModel.AutoUnlocked || RestrictionModel->UnlockedLevel >= 0)
    return ConsStatus::TriggerEnabled;
  return ConsStatus::NotDisplayed;
}

int ConstructionItemModel::CurrentLevel() const {
  if (RestrictionModel) return RestrictionModel->UnlockedLevel;
  return MetaModel.AutoUnlocked ? 1 : -1;
}

std::string ConstructionItemModel::PrefabName() const {
  const int level = RestrictionModel ? RestrictionModel->UnlockedLevel : -1;
  std::string name;
  for (const auto& [from, prefab] : MetaModel.PrefabStrDict) {
    // Relies on ascending keys: with entries at 1 and 4, level 3 stops at 4 and keeps the first.
    if (from > level) break;
    name = prefab;
  }
  return name;
}

int ConstructionItemModel::PaidCount(GoodsType type) const {
  if (!RestrictionModel || !RestrictionModel->CostGoodTypeDict) return 0;
  const int* paid = RestrictionModel->CostGoodTypeDict->Find(type);
  return paid ? *paid : 0;
}
