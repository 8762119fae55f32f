#pragma once
#include <algorithm>

#include "economy/factory/FactoryModel.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "shell/GameCenter.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/SOCenter.h"
#include "world/construction/ConstructionManager.h"

// In a running game: every construction at its top level, every warehouse built and every factory
// stocked full, stored as the game stores them. The village of a player near the end.
inline void BuildLateVillage() {
  ConstructionBuildingSoCenter& data = SOCenter::Writable().ConstructionBuildingSoCenter();
  for (auto& [id, item] : data.ConstructionItemModelDict) {
    if (!item.RestrictionModel) item.RestrictionModel.emplace();
    ConstructionRestrictionModel& record = *item.RestrictionModel;
    int top = 1;
    for (const auto& [level, price] : item.MetaModel.RequireGoodTypesDict) top = std::max(top, level);
    record.UnlockedLevel = top;
    record.InteractionTriggerEnable = true;
    if (const GoodsPrice* price = item.BuildPrice()) record.CostGoodTypeDict = *price;
  }
  for (auto& [id, storage] : data.WarehouseStorageDict)
    storage.CurrentBuildingStatus = WarehouseStorageModel::BuildingStatus::Built;
  ConstructionManager& constructions = GameCenter::Instance()->GetConstructionManager();
  for (auto& [id, factory] : constructions.FactoryModelDict)
    factory.resourceCount = FactoryModel::Capacity(constructions.ConsLevel(id));
  data.Save();
  constructions.Save();
}
