#pragma once
#include <deque>
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Projectile;
class ThrowingObject;

// The pools of projectiles and thrown objects, one queue per template id. Idle objects are
// inactive children of the container; the first returned is the first reused. Nothing is
// ever trimmed: a pool grows to the most of its objects in flight at once.
class ProjectileContainer : public engine::Component {
 public:
  // A pooled one, switched on (not yet fired), or a new one of the id's template; none when
  // the game data names no template for the id.
  Projectile* GetProjectile(const std::string& id);
  void ReturnProjectile(Projectile& projectile);
  ThrowingObject* GetThrowingObject(const std::string& id);
  void ReturnThrowingObject(ThrowingObject& throwingObject);

  // Idle objects waiting under the id.
  size_t IdleProjectiles(const std::string& id) const;

 private:
  template <class T>
  using Pools = std::map<std::string, std::deque<engine::Handle<T>>>;

  template <class T>
  T* Take(Pools<T>& pools, const std::string& id, const std::string* templateName);
  template <class T>
  void Put(Pools<T>& pools, T& item);

  Pools<Projectile> pools;
  Pools<ThrowingObject> throwingObjectPools;

  BOOST_DESCRIBE_CLASS(ProjectileContainer, (engine::Component), (), (), ())
};
