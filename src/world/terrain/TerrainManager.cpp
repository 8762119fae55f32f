/*
 * Routes the objects of a ground cell to the manager registered for their kind. Awake fills the
 * table of managers, and both the entering and the leaving path look up each entry's kind in it.
 * Entering is a coroutine spread over frames, while leaving runs in one go.
 */
#include "world/terrain/TerrainManager.h"

#include "data/GroundLocationMetaModel.h"
#include "engine/time/Wait.h"
#include "progression/mimic/MimicManager.h"
#include "progression/relic/RelicManager.h"
#include "progression/tomb/TombManager.h"
#include "world/resource/ObstacleManager.h"
#include "world/resource/ResourceManager.h"
#include "world/resource/TallTreeManager.h"
#include "world/terrain/DecorationManager.h"
#include "world/terrain/GroundCell.h"

TerrainManager::TerrainManager()
    : decorationManager_(std::make_unique<::DecorationManager>()),
      resourceManager_(std::make_unique<::ResourceManager>()),
      tallTreeManager_(std::make_unique<::TallTreeManager>()),
      obstacleManager_(std::make_unique<::ObstacleManager>()),
      tombManager_(std::make_unique<::TombManager>()),
      mimicManager_(std::make_unique<::MimicManager>()),
      relicManager_(std::make_unique<::RelicManager>()) {}

TerrainManager::~TerrainManager() = default;

void TerrainManager::Awake() {
  // The table is filled before the managers load, so a lookup made during loading finds them all.
  Register(DynamicLoadingType::Resource, *resourceManager_);
  Register(DynamicLoadingType::TallTree, *tallTreeManager_);
  Register(DynamicLoadingType::Obstacle, *obstacleManager_);
  Register(DynamicLoadingType::Decoration, *decorationManager_);
  Register(DynamicLoadingType::Tomb, *tombManager_);
  Register(DynamicLoadingType::Mimic, *mimicManager_);
  Register(DynamicLoadingType::Relic, *relicManager_);
  resourceManager_->Awake();
  tallTreeManager_->Awake();
  mimicManager_->Awake();
  relicManager_->Awake();
}

void TerrainManager::Save() {
  tallTreeManager_->Save();
  mimicManager_->Save();
  relicManager_->Save();
}

IDynamicLoading* TerrainManager::ManagerOf(DynamicLoadingType type) const {
  const auto it = managers_.find(type);
  return it == managers_.end() ? nullptr : it->second;
}

// The parameters are references held across frames, so the model and the cell must outlive the
// task, and the dictionary must not change while it runs.
engine::Task<void> TerrainManager::OnGroundCellEnterView(const GroundLocationMetaModel& model,
                                                         const GroundCell& cell) {
  int counter = 0;
  for (const auto& [instanceId, entry] : model.DynamicBuildInfoModelDict) {
    // Asked before each entry, as the cell may have left view during the wait for the next frame.
    if (!cell.IsInView()) co_return;
    IDynamicLoading* manager = ManagerOf(entry.LoadingType);
    if (!manager) co_return;
    manager->OnEnterView(entry);
    // With 7 objects the task places 3, 3 and 1, waiting after the third and the sixth.
    if (++counter == kPlacedPerFrame) {
      counter = 0;
      co_await engine::NextFrame();
    }
  }
}

void TerrainManager::OnGroundCellExitView(const GroundLocationMetaModel& model) {
  for (const auto& [instanceId, entry] : model.DynamicBuildInfoModelDict) {
    IDynamicLoading* manager = ManagerOf(entry.LoadingType);
    // Entering stops at this same entry, so nothing after it was placed.
    if (!manager) return;
    manager->OnExitView(entry);
  }
}
