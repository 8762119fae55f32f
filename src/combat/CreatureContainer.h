#pragma once
#include <deque>
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class CoinMonster;
class Creature;
class Mimic;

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
  // A queued mimic, activated, or a new one of the template "Mimic".
  Mimic* GetMimic();
  // Inactive, queued and cleared for its next slot.
  void ReturnMimic(Mimic& mimic);
  size_t PooledMimicCount() const { return mimicPool.size(); }
  // A queued coin goblin of that template id, activated, or a new one; none for an unknown id.
  CoinMonster* GetCoinMonster(const std::string& metaID);
  // Inactive and queued under its own ID.
  void ReturnCoinMonster(CoinMonster& monster);
  size_t PooledCoinMonsterCount(const std::string& id) const;

  void OnUpdate(float dt) override;

  BOOST_DESCRIBE_CLASS(CreatureContainer, (engine::Component), (), (), ())

 private:
  engine::Object* Instantiate(const std::string& id);

  std::map<std::string, std::deque<engine::Handle<Creature>>> creaturePool;
  std::deque<engine::Handle<Mimic>> mimicPool;
  std::map<std::string, std::deque<engine::Handle<CoinMonster>>> coinMonsterPool;
};
