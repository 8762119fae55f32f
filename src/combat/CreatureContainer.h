#pragma once
#include <deque>
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Creature;

// The pool of creature objects: enemies by template id (and coin goblins and mimics, by
// their owners). Each frame it also follows the player through the enemy areas.
class CreatureContainer : public engine::Component {
 public:
  // Never pooled.
  engine::Object* GetPlayerInstance(const std::string& id);
  engine::Object* GetWorkerAllyInstance(const std::string& id);
  // A queued creature of that template, activated, or a new one; none for an unknown id.
  Creature* GetCreatureInstance(const std::string& id);
  // Queues it under its definition's template and clears it for its next life.
  void ReturnCreatureInstance(Creature* enemy);
  size_t PooledCount(const std::string& id) const;

  void OnUpdate(float dt) override;

  BOOST_DESCRIBE_CLASS(CreatureContainer, (engine::Component), (), (), ())

 private:
  engine::Object* Instantiate(const std::string& id);

  std::map<std::string, std::deque<engine::Handle<Creature>>> creaturePool;
};
