/*
 * Hands out shots and takes them back, reusing idle objects before making new ones. Both kinds
 * share two templates: Take pops the id's queue or instantiates, Put switches the item off and
 * queues it. The ID written on an item when it is made leads Put back to the queue that Take
 * searches, so it must not change during the item's life.
 */
#include "combat/skill/ProjectileContainer.h"

#include <algorithm>

#include "combat/skill/Projectile.h"
#include "combat/skill/ThrowingObject.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "shell/data/SOCenter.h"

BRISKTOR_COMPONENT(ProjectileContainer);

template <class T>
T* ProjectileContainer::Take(Pools<T>& all, const std::string& id, const std::string* templateName) {
  auto& queue = all[id];
  while (!queue.empty()) {
    engine::Handle<T> idle = queue.front();
    queue.pop_front();
    // The queue holds handles, so an idle object destroyed in the meantime reads as empty; it is
    // dropped and the search goes on.
    if (!idle) continue;
    idle->GetObject().SetActive(true);
    return idle.Get();
  }
  // Reached only when the queue has run dry, so an idle item is still served for an id without a
  // template.
  if (!templateName) {
    engine::LogError("no template for the shot \"{}\"", id);
    return nullptr;
  }
  engine::Object& made = Ctx().GetAssets().Instantiate(*templateName, &GetObject());
  T* item = made.Get<T>();
  if (!item) {
    engine::LogError("the template {} of \"{}\" cannot fly", *templateName, id);
    // Without this the useless object would stay behind as a child of the container.
    made.Destroy();
    return nullptr;
  }
  item->ID = id;
  return item;
}

template <class T>
void ProjectileContainer::Put(Pools<T>& all, T& item) {
  auto& queue = all[item.ID];
  // Queued once, however many contacts asked for its return.
  if (std::find(queue.begin(), queue.end(), engine::Handle<T>(&item)) != queue.end()) return;
  item.GetObject().SetActive(false);
  item.GetObject().SetParent(&GetObject(), true);
  queue.emplace_back(&item);
}

Projectile* ProjectileContainer::GetProjectile(const std::string& id) {
  return Take(pools, id, SOCenter::Instance().PrefabSoCenter().GetProjectilePrefab(id));
}

void ProjectileContainer::ReturnProjectile(Projectile& projectile) {
  Put(pools, projectile);
}

ThrowingObject* ProjectileContainer::GetThrowingObject(const std::string& id) {
  return Take(throwingObjectPools, id, SOCenter::Instance().PrefabSoCenter().GetThrowingObjectPrefab(id));
}

void ProjectileContainer::ReturnThrowingObject(ThrowingObject& throwingObject) {
  Put(throwingObjectPools, throwingObject);
}

size_t ProjectileContainer::IdleProjectiles(const std::string& id) const {
  // A lookup with find adds no empty queue for an unknown id, which operator[] would do.
  const auto it = pools.find(id);
  return it == pools.end() ? 0 : it->second.size();
}
