#pragma once
#include <map>
#include <memory>

#include "data/DynamicLoadingType.h"
#include "engine/time/Task.h"

struct GroundLocationMetaModel;
class DecorationManager;
class GroundCell;
class IDynamicLoading;
class ResourceManager;
class TallTreeManager;
class ObstacleManager;
class TombManager;
class MimicManager;
class RelicManager;

// Owns the managers of the island's streamed objects, registers each under its kind, runs
// their load and save steps and hands them the objects of cells entering and leaving view.
class TerrainManager {
 public:
  // Objects a cell hands over per frame, so a camera sweep spreads its instantiation.
  static constexpr int kPlacedPerFrame = 3;

  TerrainManager();
  ~TerrainManager();

  // The load step, run by the root right after the ground grid is built.
  void Awake();
  void Save();

  // Places the cell's objects in stored order, a few a frame, while the cell stays in view.
  // It stops at the first object whose kind has no manager.
  engine::Task<void> OnGroundCellEnterView(const GroundLocationMetaModel& model, const GroundCell& cell);
  // Withdraws the cell's objects in stored order, stopping at the first kind without a manager.
  void OnGroundCellExitView(const GroundLocationMetaModel& model);

  ::DecorationManager& GetDecorationManager() const { return *decorationManager_; }
  ::ResourceManager& GetResourceManager() const { return *resourceManager_; }
  ::TallTreeManager& GetTallTreeManager() const { return *tallTreeManager_; }
  ::ObstacleManager& GetObstacleManager() const { return *obstacleManager_; }
  ::TombManager& GetTombManager() const { return *tombManager_; }
  ::MimicManager& GetMimicManager() const { return *mimicManager_; }
  ::RelicManager& GetRelicManager() const { return *relicManager_; }
  const std::map<DynamicLoadingType, IDynamicLoading*>& Managers() const { return managers_; }
  // Puts `manager` in charge of the objects of `type`; a later registration replaces it.
  void Register(DynamicLoadingType type, IDynamicLoading& manager) { managers_[type] = &manager; }

 private:
  IDynamicLoading* ManagerOf(DynamicLoadingType type) const;

  std::unique_ptr<::DecorationManager> decorationManager_;
  std::unique_ptr<::ResourceManager> resourceManager_;
  std::unique_ptr<::TallTreeManager> tallTreeManager_;
  std::unique_ptr<::ObstacleManager> obstacleManager_;
  std::unique_ptr<::TombManager> tombManager_;
  std::unique_ptr<::MimicManager> mimicManager_;
  std::unique_ptr<::RelicManager> relicManager_;
  std::map<DynamicLoadingType, IDynamicLoading*> managers_;
};
