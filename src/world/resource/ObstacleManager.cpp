/*
 * Keeps one model per obstacle instance and borrows a pooled Obstacle to show it while its cell is
 * in view. OnEnterView finds or makes the model and places the object; OnExitView and Break both
 * end in Withdraw, which unlists it and returns it to the pool. The models stay in
 * obstacleModelDict_ throughout, so a damaged obstacle comes back into view with the HP it had
 * left.
 */
#include "world/resource/ObstacleManager.h"

#include <algorithm>

#include "data/BuildingInfoModel.h"
#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/data/SOCenter.h"
#include "world/resource/Obstacle.h"
#include "world/terrain/TerrainContainer.h"
#include "world/terrain/TerrainManager.h"

namespace {

TerrainContainer* Pool() {
  Containers* containers = Containers::Instance();
  return containers ? containers->GetTerrainContainer() : nullptr;
}

}  // namespace

ObstacleManager::ObstacleManager() = default;
ObstacleManager::~ObstacleManager() = default;

ObstacleManager* ObstacleManager::Instance() {
  if (!GameCenter::IsNotNull()) return nullptr;
  GameCenter* root = GameCenter::Instance();
  return root ? &root->GetTerrainManager().GetObstacleManager() : nullptr;
}

// The map owns the model and the returned pointer only borrows it. A model already stored under
// the id is replaced and freed, so check FindModel first, as OnEnterView does.
ObstacleModel* ObstacleManager::GenObstacleModel(const std::string& instanceID, const std::string& metaID) {
  const ObstacleSO* meta = SOCenter::Instance().ObstacleSOCenter().GetObstacleSO(metaID);
  if (!meta) {
    engine::LogError("no obstacle data for \"{}\"", metaID);
    return nullptr;
  }
  auto model = std::make_unique<ObstacleModel>();
  model->InstanceID = instanceID;
  model->MetaModel = meta;
  model->Reborn();
  ObstacleModel* raw = model.get();
  obstacleModelDict_[instanceID] = std::move(model);
  return raw;
}

void ObstacleManager::OnEnterView(const BuildingInfoModel& infoModel) {
  ObstacleModel* model = FindModel(infoModel.InstanceID);
  if (!model) model = GenObstacleModel(infoModel.InstanceID, infoModel.MetaID);
  if (!model) return;
  if (model->HP <= 0) {
    // The time is compared only on entering view. Broken at 100 with an interval of 60, an
    // obstacle stays away if its cell enters at 150 and is reborn if it enters at 160 or later.
    if (model->RefreshTime > engine::Context::Current().GetClock().Time()) return;
    model->Reborn();
  }
  TerrainContainer* pool = Pool();
  Obstacle* obstacle = pool ? pool->GetObstacle(infoModel.MetaID) : nullptr;
  if (!obstacle) return;
  obstacle->Init(*model);
  obstacle->GetObject().SetPositionAndRotation(infoModel.LocationInfo.Position,
                                               infoModel.LocationInfo.Rotation);
  activeObstacles_.emplace_back(obstacle);
  obstacleDict_[infoModel.InstanceID] = obstacle;
}

void ObstacleManager::OnExitView(const BuildingInfoModel& infoModel) {
  const auto shown = obstacleDict_.find(infoModel.InstanceID);
  // An obstacle broken while in view has already lost its entry through Break, so it is not
  // returned to the pool a second time here.
  if (!FindModel(infoModel.InstanceID) || shown == obstacleDict_.end() || !shown->second) return;
  Withdraw(infoModel.InstanceID, *shown->second);
}

void ObstacleManager::Break(Obstacle& obstacle) {
  if (!obstacle.Model) return;
  obstacle.Model->RefreshTime =
      engine::Context::Current().GetClock().Time() + obstacle.Model->MetaModel->RefreshInterval;
  Withdraw(obstacle.Model->InstanceID, obstacle);
}

// The object is unlisted before it is pooled, so that the hit searches do not find it through
// activeObstacles_. Handles to destroyed obstacles are cleared in the same pass.
void ObstacleManager::Withdraw(const std::string& instanceID, Obstacle& obstacle) {
  std::erase_if(activeObstacles_, [&](const auto& entry) { return entry.Get() == &obstacle || !entry; });
  obstacleDict_.erase(instanceID);
  if (TerrainContainer* pool = Pool()) pool->ReturnObstacle(obstacle);
}

ObstacleModel* ObstacleManager::FindModel(const std::string& instanceID) const {
  const auto it = obstacleModelDict_.find(instanceID);
  return it == obstacleModelDict_.end() ? nullptr : it->second.get();
}
