/*
 * Hands out streamed scene pieces and takes them back for reuse. A get first tries the pool queue
 * of the id and otherwise instantiates a template under this object; a return switches the piece
 * off and queues it, except for a felled tree. Decorations are bare objects and are queued by
 * name, relics under one fixed key, and the others by the id their component carries.
 */
#include "world/terrain/TerrainContainer.h"

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "progression/relic/RelicPresenter.h"
#include "shell/data/SOCenter.h"
#include "world/resource/Obstacle.h"
#include "world/resource/Resource.h"
#include "world/resource/TallTree.h"

BRISKTOR_COMPONENT(TerrainContainer);

std::string TerrainContainer::PoolKey(const std::string& objectName) {
  // "Rock(2)" gives "Rock"; a name without a bracket is kept whole, since find then returns npos.
  return objectName.substr(0, objectName.find('('));
}

engine::Object& TerrainContainer::Make(const std::string* templateName, const std::string& id) {
  // Streamed templates are named after their meta id unless the prefab table says otherwise.
  return engine::Context::Current().GetAssets().Instantiate(templateName ? *templateName : id, &GetObject());
}

engine::Object* TerrainContainer::GetDecoration(const std::string& id) {
  if (engine::Object* pooled = decorationPool.Take(id)) return pooled;
  return &Make(SOCenter::Instance().PrefabSoCenter().GetDecorationPrefab(id), id);
}

void TerrainContainer::ReturnDecoration(engine::Object& decoration) {
  decorationPool.Give(PoolKey(decoration.Name()), decoration);
}

template <class T>
T* TerrainContainer::Take(ObjectPool<T>& pool, const std::string* templateName, const std::string& id) {
  // The pool only switches the piece on; placing it and setting up its state are left to the
  // caller.
  if (T* pooled = pool.Take(id)) return pooled;
  return Make(templateName, id).template Get<T>();
}

Resource* TerrainContainer::GetResource(const std::string& id) {
  return Take(resourcePool, SOCenter::Instance().PrefabSoCenter().GetResourcePrefab(id), id);
}

void TerrainContainer::ReturnResource(Resource& resource) {
  resourcePool.Give(resource.ID(), resource);
}

TallTree* TerrainContainer::GetTallTree(const std::string& id) {
  return Take(tallTreePool, SOCenter::Instance().PrefabSoCenter().GetTallTreePrefab(id), id);
}

void TerrainContainer::ReturnTallTree(TallTree& tree, bool destroy) {
  // A destroyed tree never reaches the queue, so the next request for its id takes another pooled
  // tree or makes a new one.
  if (destroy) {
    tree.GetObject().Destroy();
    return;
  }
  tallTreePool.Give(tree.ID, tree);
}

Obstacle* TerrainContainer::GetObstacle(const std::string& id) {
  return Take(obstaclePool, SOCenter::Instance().PrefabSoCenter().GetObstaclePrefab(id), id);
}

void TerrainContainer::ReturnObstacle(Obstacle& obstacle) {
  obstaclePool.Give(obstacle.ID, obstacle);
}

namespace {

// Every dig shares one template, so one queue holds them all.
constexpr const char* kRelicPoolKey = "Relic";

}  // namespace

RelicPresenter* TerrainContainer::GetRelic() {
  const std::string& name = SOCenter::Instance().PrefabSoCenter().RelicPrefab();
  return Take(relicPool, &name, kRelicPoolKey);
}

void TerrainContainer::ReturnRelic(RelicPresenter& relic) {
  relicPool.Give(kRelicPoolKey, relic);
}
