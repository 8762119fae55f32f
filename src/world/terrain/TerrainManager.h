#pragma once
#include <memory>

class ResourceManager;
class TallTreeManager;
class ObstacleManager;

// Owns the managers of the island's streamed objects and runs their load and save steps.
class TerrainManager {
 public:
  TerrainManager();
  ~TerrainManager();

  // The load step, run by the root.
  void Awake();
  void Save();

  ::ResourceManager& GetResourceManager() const { return *resourceManager_; }
  ::TallTreeManager& GetTallTreeManager() const { return *tallTreeManager_; }
  ::ObstacleManager& GetObstacleManager() const { return *obstacleManager_; }

 private:
  std::unique_ptr<::ResourceManager> resourceManager_;
  std::unique_ptr<::TallTreeManager> tallTreeManager_;
  std::unique_ptr<::ObstacleManager> obstacleManager_;
};
