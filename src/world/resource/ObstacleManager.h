#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "world/resource/ObstacleModel.h"
#include "world/terrain/IDynamicLoading.h"

class Obstacle;

// The breakable obstacles of the island: each one's HP for the run; a broken one comes back
// once its cell enters view after its refresh interval. Nothing is saved.
class ObstacleManager : public IDynamicLoading {
 public:
  ObstacleManager();
  ~ObstacleManager() override;

  // The terrain manager's; null before the root exists.
  static ObstacleManager* Instance();

  void OnEnterView(const BuildingInfoModel& infoModel) override;
  void OnExitView(const BuildingInfoModel& infoModel) override;
  // Full HP; null for a meta id the data lacks.
  ObstacleModel* GenObstacleModel(const std::string& instanceID, const std::string& metaID);
  // Books its return and takes it out of the scene.
  void Break(Obstacle& obstacle);

  // Shown and not broken; the hit searches use it.
  const std::vector<engine::Handle<Obstacle>>& ActiveObstacles() const { return activeObstacles_; }
  ObstacleModel* FindModel(const std::string& instanceID) const;

 private:
  void Withdraw(const std::string& instanceID, Obstacle& obstacle);

  std::vector<engine::Handle<Obstacle>> activeObstacles_;
  std::map<std::string, std::unique_ptr<ObstacleModel>> obstacleModelDict_;
  std::map<std::string, engine::Handle<Obstacle>> obstacleDict_;
};
