/*
 * Keeps tree and stone nodes in step with the part of the island in view. On entry a pooled node
 * is placed and bound to the model with its instance id, made the first time; on exit the node
 * goes back to the pool while the model stays, so damage survives. Show and OnExitView must keep
 * the list by kind, the place grid and the id map in agreement. A one-second timer regrows fallen
 * nodes, through the node when it is shown and through the model alone when it is not.
 */
#include "world/resource/ResourceManager.h"

#include <algorithm>

#include "data/BuildingInfoModel.h"
#include "data/ResourceMetaModel.h"
#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/data/SOCenter.h"
#include "world/resource/Resource.h"
#include "world/resource/ResourceModel.h"
#include "world/terrain/TerrainContainer.h"
#include "world/terrain/TerrainManager.h"

ResourceManager::ResourceManager() = default;
ResourceManager::~ResourceManager() {
  // The timer's callback holds this, so it must not outlive the manager.
  refreshTimer_.Cancel();
}

ResourceManager* ResourceManager::Instance() {
  if (!GameCenter::IsNotNull()) return nullptr;
  GameCenter* root = GameCenter::Instance();
  return root ? &root->GetTerrainManager().GetResourceManager() : nullptr;
}

void ResourceManager::Awake() {
  allResources_[GameConstant::ResourceType::Tree];
  allResources_[GameConstant::ResourceType::Stone];
  draws_.Reseed(engine::Context::Current().GetRandom().Next());
  refreshTimer_ = engine::Every(engine::Duration(1.0)).FirstAtOnce().Do([this] { RefreshDueResources(); });
}

ResourceModel* ResourceManager::GenResourceModel(const std::string& instanceID, const std::string& metaID) {
  const ResourceMetaModel* meta = SOCenter::Instance().ResourceSoCenter().ResourceModelDict.Find(metaID);
  if (!meta) {
    engine::LogError("no resource data for \"{}\"", metaID);
    return nullptr;
  }
  auto model = std::make_unique<ResourceModel>(*meta, instanceID, draws_);
  ResourceModel* raw = model.get();
  // A model already under this id is destroyed here, so look the id up first; nodes hold plain
  // pointers to their models.
  resourceModelDict_[instanceID] = std::move(model);
  return raw;
}

void ResourceManager::Show(Resource& resource, ResourceModel& model) {
  resource.Init(model);
  allResources_[model.MetaModel->ResourceType].emplace_back(&resource);
  // The grid files the node under its position, so it must be placed before Show and stay put
  // until OnExitView removes it by the same position.
  byPlace_.Add(&resource, resource.GetObject().Position());
  resourceDict_[model.InstanceID] = &resource;
}

void ResourceManager::AddStaticResource(Resource& resource) {
  const std::string instanceID = "Static_" + std::to_string(staticResourceId_++);
  if (ResourceModel* model = GenResourceModel(instanceID, resource.ID())) Show(resource, *model);
}

void ResourceManager::OnEnterView(const BuildingInfoModel& infoModel) {
  ResourceModel* model = FindModel(infoModel.InstanceID);
  if (!model) model = GenResourceModel(infoModel.InstanceID, infoModel.MetaID);
  Containers* containers = Containers::Instance();
  if (!model || !containers) return;
  TerrainContainer* pool = containers->GetTerrainContainer();
  Resource* resource = pool ? pool->GetResource(model->MetaModel->ID) : nullptr;
  if (!resource) return;
  resource->GetObject().SetPositionAndRotation(infoModel.LocationInfo.Position,
                                               infoModel.LocationInfo.Rotation);
  Show(*resource, *model);
}

void ResourceManager::OnExitView(const BuildingInfoModel& infoModel) {
  ResourceModel* model = FindModel(infoModel.InstanceID);
  Resource* resource = FindShown(infoModel.InstanceID);
  if (!model || !resource) return;
  ResourceList& list = allResources_[model->MetaModel->ResourceType];
  std::erase_if(list, [&](const auto& entry) { return entry.Get() == resource || !entry; });
  byPlace_.Remove(resource, resource->GetObject().Position());
  resourceDict_.erase(infoModel.InstanceID);
  if (!Containers::IsNull())
    if (TerrainContainer* pool = Containers::Instance()->GetTerrainContainer())
      pool->ReturnResource(*resource);
}

void ResourceManager::AddNeedRefreshResource(const ResourceModel& model) {
  if (!FindModel(model.InstanceID)) return;
  // A node felled at 100 with an interval of 60 grows back at the first check after 160. Queuing
  // the same id again replaces its time.
  resourceRefreshTimeDict_[model.InstanceID] =
      engine::Context::Current().GetClock().Time() + model.MetaModel->RebornInterval;
}

void ResourceManager::RefreshDueResources() {
  if (resourceRefreshTimeDict_.empty()) return;
  const double now = engine::Context::Current().GetClock().Time();
  // The ids are copied out first, because erasing from the map inside the loop over it would
  // invalidate the loop's iterator.
  std::vector<std::string> due;
  for (const auto& [id, time] : resourceRefreshTimeDict_)
    if (time < now) due.push_back(id);
  for (const std::string& id : due) {
    resourceRefreshTimeDict_.erase(id);
    if (Resource* shown = FindShown(id)) {
      shown->Reborn(draws_);
    } else if (ResourceModel* model = FindModel(id)) {
      // Nothing to redraw here; Init shows the refilled model when the node next enters view.
      model->Reborn(draws_);
    }
  }
}

const ResourceManager::ResourceList& ResourceManager::AllResources(GameConstant::ResourceType type) const {
  static const ResourceList kEmpty;
  const auto it = allResources_.find(type);
  return it == allResources_.end() ? kEmpty : it->second;
}

std::vector<Resource*> ResourceManager::ShownNear(engine::Vec3 at, float radius) const {
  std::vector<Resource*> near;
  // The search area is a box, not a circle: with a radius of 10, a node offset by 9 on both ground
  // axes is inside, though about 12.7 away. Callers that need the exact radius must measure.
  const engine::Vec3 reach(radius);
  byPlace_.ForEachIn(at - reach, at + reach, [&](const engine::Handle<Resource>& handle) {
    if (Resource* live = handle.Get()) near.push_back(live);
  });
  return near;
}

ResourceModel* ResourceManager::FindModel(const std::string& instanceID) const {
  const auto it = resourceModelDict_.find(instanceID);
  return it == resourceModelDict_.end() ? nullptr : it->second.get();
}

// Null both for an id that is not shown and for a node destroyed while still listed.
Resource* ResourceManager::FindShown(const std::string& instanceID) const {
  const auto it = resourceDict_.find(instanceID);
  return it == resourceDict_.end() ? nullptr : it->second.Get();
}
