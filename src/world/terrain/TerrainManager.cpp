#include "world/terrain/TerrainManager.h"

#include "world/resource/ObstacleManager.h"
#include "world/resource/ResourceManager.h"
#include "world/resource/TallTreeManager.h"

TerrainManager::TerrainManager()
    : resourceManager_(std::make_unique<::ResourceManager>()),
      tallTreeManager_(std::make_unique<::TallTreeManager>()),
      obstacleManager_(std::make_unique<::ObstacleManager>()) {}

TerrainManager::~TerrainManager() = default;

void TerrainManager::Awake() {
  resourceManager_->Awake();
  tallTreeManager_->Awake();
}

void TerrainManager::Save() {
  tallTreeManager_->Save();
}
