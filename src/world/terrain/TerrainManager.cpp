#include "world/terrain/TerrainManager.h"

#include "data/GroundLocationMetaModel.h"
#include "engine/time/Wait.h"
#include "world/terrain/DecorationManager.h"
#include "world/terrain/GroundCell.h"

TerrainManager::TerrainManager() : decorationManager_(std::make_unique<::DecorationManager>()) {}

TerrainManager::~TerrainManager() = default;

void TerrainManager::Awake() {
  Register(DynamicLoadingType::Decoration, *decorationManager_);
}

void TerrainManager::Save() {}

IDynamicLoading* TerrainManager::ManagerOf(DynamicLoadingType type) const {
  const auto it = managers_.find(type);
  return it == managers_.end() ? nullptr : it->second;
}

engine::Task<void> TerrainManager::OnGroundCellEnterView(const GroundLocationMetaModel& model,
                                                         const GroundCell& cell) {
  int counter = 0;
  for (const auto& [instanceId, entry] : model.DynamicBuildInfoModelDict) {
    if (!cell.IsInView()) co_return;
    IDynamicLoading* manager = ManagerOf(entry.LoadingType);
    if (!manager) co_return;
    manager->OnEnterView(entry);
    if (++counter == kPlacedPerFrame) {
      counter = 0;
      co_await engine::NextFrame();
    }
  }
}

void TerrainManager::OnGroundCellExitView(const GroundLocationMetaModel& model) {
  for (const auto& [instanceId, entry] : model.DynamicBuildInfoModelDict) {
    IDynamicLoading* manager = ManagerOf(entry.LoadingType);
    if (!manager) return;
    manager->OnExitView(entry);
  }
}
