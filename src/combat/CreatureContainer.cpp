/*
 * Hands out creatures, mimics and coin goblins, reusing returned ones before building new ones
 * from templates under its own object. The pools hold handles, oldest first, and entries whose
 * object has since been destroyed are skipped when taking. Creatures and goblins are pooled by id,
 * mimics in a single queue. Players and worker allies are built anew on each call and have no pool
 * here. Each frame it also drives the creature manager's enemy areas.
 */
#include "combat/CreatureContainer.h"

#include "combat/Creature.h"
#include "combat/CreatureManager.h"
#include "combat/CreatureModel.h"
#include "data/CreatureSO.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "progression/goblin/CoinMonster.h"
#include "progression/mimic/Mimic.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"

BRISKTOR_COMPONENT(CreatureContainer);

namespace {

constexpr const char* kMimicTemplate = "Mimic";

}  // namespace

// An id without a template is logged and gives null, so callers must be ready for that.
engine::Object* CreatureContainer::Instantiate(const std::string& id) {
  const std::string* name = SOCenter::Instance().PrefabSoCenter().GetCreaturePrefab(id);
  if (!name) {
    engine::LogError("no creature template for {}", id);
    return nullptr;
  }
  return &Ctx().GetAssets().Instantiate(*name, &GetObject());
}

engine::Object* CreatureContainer::GetPlayerInstance(const std::string& id) {
  return Instantiate(id);
}

engine::Object* CreatureContainer::GetWorkerAllyInstance(const std::string& id) {
  return Instantiate(id);
}

// A reused creature comes back active but still cleared; it needs Init with a fresh model before
// it can be alive and listen to its animator again.
Creature* CreatureContainer::GetCreatureInstance(const std::string& id) {
  auto& queue = creaturePool[id];
  while (!queue.empty()) {
    Creature* pooled = queue.front().Get();
    queue.pop_front();
    if (!pooled) continue;
    pooled->GetObject().SetActive(true);
    return pooled;
  }
  engine::Object* object = Instantiate(id);
  if (!object) return nullptr;
  Creature* creature = object->Get<Creature>();
  if (!creature) {
    engine::LogError("the creature template {} has no Creature", id);
    // Falls through to the return below, which then hands back null because the lookup found no
    // Creature.
    object->Destroy();
  }
  return creature;
}

// A creature without a model has no pool key, so it is left as it is.
void CreatureContainer::ReturnCreatureInstance(Creature* enemy) {
  if (!enemy || !enemy->Model()) return;
  // The key is read before ClearState, whose subclass hook may drop the model. The creature is
  // found again only by an id equal to this PrefabName.
  creaturePool[enemy->Model()->MetaModel().PrefabName].push_back(enemy);
  enemy->ClearState();
}

// Counts queued handles, including those whose object is gone but not yet skipped by a take. Using
// find leaves no empty queue behind for an unknown id.
size_t CreatureContainer::PooledCount(const std::string& id) const {
  const auto it = creaturePool.find(id);
  return it == creaturePool.end() ? 0 : it->second.size();
}

Mimic* CreatureContainer::GetMimic() {
  while (!mimicPool.empty()) {
    Mimic* pooled = mimicPool.front().Get();
    mimicPool.pop_front();
    if (!pooled) continue;
    pooled->GetObject().SetActive(true);
    return pooled;
  }
  engine::Object& object = Ctx().GetAssets().Instantiate(kMimicTemplate, &GetObject());
  Mimic* mimic = object.Get<Mimic>();
  if (!mimic) {
    engine::LogError("the creature template {} has no Mimic", kMimicTemplate);
    object.Destroy();
  }
  return mimic;
}

// Return a mimic once for each time it was taken: nothing here looks for it in the queue, so a
// second call would add it twice.
void CreatureContainer::ReturnMimic(Mimic& mimic) {
  mimicPool.push_back(&mimic);
  mimic.ClearState();
}

CoinMonster* CreatureContainer::GetCoinMonster(const std::string& metaID) {
  auto& queue = coinMonsterPool[metaID];
  while (!queue.empty()) {
    CoinMonster* pooled = queue.front().Get();
    queue.pop_front();
    if (!pooled) continue;
    pooled->GetObject().SetActive(true);
    return pooled;
  }
  const std::string* name = SOCenter::Instance().PrefabSoCenter().GetCoinMonsterPrefab(metaID);
  if (!name) {
    engine::LogError("no coin goblin template for {}", metaID);
    return nullptr;
  }
  engine::Object& object = Ctx().GetAssets().Instantiate(*name, &GetObject());
  CoinMonster* monster = object.Get<CoinMonster>();
  if (!monster) {
    engine::LogError("the coin goblin template {} has no CoinMonster", *name);
    object.Destroy();
    return nullptr;
  }
  // Makes a new goblin active like a reused one, whatever state its template was saved in.
  object.SetActive(true);
  return monster;
}

// Only switches the object off, with no ClearState as the other two kinds get. The goblin's ID
// must equal the metaID asked for, or it will not be found again.
void CreatureContainer::ReturnCoinMonster(CoinMonster& monster) {
  monster.GetObject().SetActive(false);
  coinMonsterPool[monster.ID].push_back(&monster);
}

size_t CreatureContainer::PooledCoinMonsterCount(const std::string& id) const {
  const auto it = coinMonsterPool.find(id);
  return it == coinMonsterPool.end() ? 0 : it->second.size();
}

void CreatureContainer::OnUpdate(float) {
  if (!GameCenter::IsNotNull()) return;
  if (GameCenter* root = GameCenter::Instance()) root->GetCreatureManager().UpdateEnemyAreas();
}
