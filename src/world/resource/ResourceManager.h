#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/PlaneGrid.h"
#include "engine/core/Random.h"
#include "engine/time/TimerHandle.h"
#include "shell/GameConstant.h"
#include "world/terrain/IDynamicLoading.h"

class Resource;
class ResourceModel;

// The trees and stones of the island: each node's state for the whole run (by instance id),
// the nodes now in the scene, and their regrowth. Nothing of it is saved.
class ResourceManager : public IDynamicLoading {
 public:
  using ResourceList = std::vector<engine::Handle<Resource>>;

  ResourceManager();
  ~ResourceManager() override;

  // The terrain manager's; null before the root exists.
  static ResourceManager* Instance();

  // Starts the regrowth check: at once, then every second, for the life of the run.
  void Awake();
  void OnEnterView(const BuildingInfoModel& infoModel) override;
  void OnExitView(const BuildingInfoModel& infoModel) override;

  // A full model of that kind, kept for the run; null (with a logged error) for an unknown kind.
  ResourceModel* GenResourceModel(const std::string& instanceID, const std::string& metaID);
  // A node placed in the scene itself: it never streams out.
  void AddStaticResource(Resource& resource);
  // Grows the node back RebornInterval game seconds from now.
  void AddNeedRefreshResource(const ResourceModel& model);
  // Grows back every node whose time has come, shown or not.
  void RefreshDueResources();

  // The nodes of a kind now in the scene.
  const ResourceList& AllResources(GameConstant::ResourceType type) const;
  // The nodes of both kinds now in the scene within `radius` of the point on the ground, and some a
  // little further; the player's targeting searches these.
  std::vector<Resource*> ShownNear(engine::Vec3 at, float radius) const;
  ResourceModel* FindModel(const std::string& instanceID) const;
  Resource* FindShown(const std::string& instanceID) const;

 private:
  void Show(Resource& resource, ResourceModel& model);

  std::map<GameConstant::ResourceType, ResourceList> allResources_;
  engine::PlaneGrid<engine::Handle<Resource>> byPlace_;
  std::map<std::string, std::unique_ptr<ResourceModel>> resourceModelDict_;
  std::map<std::string, engine::Handle<Resource>> resourceDict_;
  std::map<std::string, double> resourceRefreshTimeDict_;
  int staticResourceId_ = 0;
  // The nodes' own draws (gold or not), apart from the run's: how many nodes the island grows
  // changes nothing else the run draws, such as which coin goblins come out.
  engine::Random draws_{0};
  engine::TimerHandle refreshTimer_;
};
