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
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"

BRISKTOR_COMPONENT(CreatureContainer);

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
    object->Destroy();
  }
  return creature;
}

void CreatureContainer::ReturnCreatureInstance(Creature* enemy) {
  if (!enemy || !enemy->Model()) return;
  creaturePool[enemy->Model()->MetaModel().PrefabName].push_back(enemy);
  enemy->ClearState();
}

size_t CreatureContainer::PooledCount(const std::string& id) const {
  const auto it = creaturePool.find(id);
  return it == creaturePool.end() ? 0 : it->second.size();
}

void CreatureContainer::OnUpdate(float) {
  if (!GameCenter::IsNotNull()) return;
  if (GameCenter* root = GameCenter::Instance()) root->GetCreatureManager().UpdateEnemyAreas();
}
