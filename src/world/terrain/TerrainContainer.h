#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "world/terrain/ObjectPool.h"

class Resource;
class TallTree;
class Obstacle;
class RelicPresenter;

// The pools of streamed world objects. Pools only grow: pieces are made on demand from their
// templates under this object and kept switched off when given back.
class TerrainContainer : public engine::Component {
 public:
  // A pooled decoration of `id`, switched on, or a new one from its template.
  engine::Object* GetDecoration(const std::string& id);
  // Queued under the name it was made with, up to the first "(".
  void ReturnDecoration(engine::Object& decoration);
  // Each: a pooled piece of the meta id, switched on, or a new one from its template.
  Resource* GetResource(const std::string& id);
  void ReturnResource(Resource& resource);
  TallTree* GetTallTree(const std::string& id);
  // A felled tree is destroyed rather than kept.
  void ReturnTallTree(TallTree& tree, bool destroy);
  Obstacle* GetObstacle(const std::string& id);
  void ReturnObstacle(Obstacle& obstacle);
  // A pooled relic dig, switched on, or a new one from the prefab table's relic template.
  RelicPresenter* GetRelic();
  void ReturnRelic(RelicPresenter& relic);

  // A copy of a template is named "<template>(...)"; the part before the bracket is its id.
  static std::string PoolKey(const std::string& objectName);

  BOOST_DESCRIBE_CLASS(TerrainContainer, (engine::Component), (), (), ())

 private:
  engine::Object& Make(const std::string* templateName, const std::string& id);

  ObjectPool<engine::Object> decorationPool;
  template <class T>
  T* Take(ObjectPool<T>& pool, const std::string* templateName, const std::string& id);

  ObjectPool<Resource> resourcePool;
  ObjectPool<TallTree> tallTreePool;
  ObjectPool<Obstacle> obstaclePool;
  ObjectPool<RelicPresenter> relicPool;
};
