/*
 * Keeps the caves supplied with goblins. Awake builds the cave table and starts a repeating tick;
 * Tick rolls for a template in each empty cave whose wait is over and places a pooled goblin
 * there. A goblin reports back through OnMonsterBeKilledOrDisappeard, which frees its cave, starts
 * the rest period and returns it to the pool.
 */
#include "progression/goblin/CoinMonsterManager.h"

#include <fmt/format.h>

#include "combat/CreatureContainer.h"
#include "engine/Context.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "progression/goblin/CoinMonster.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/Containers.h"
#include "world/island/IslandLayout.h"

namespace {

double Now() {
  return engine::Context::Current().GetClock().Time();
}

CreatureContainer* Pool() {
  return Containers::IsNull() ? nullptr : Containers::Instance()->GetCreatureContainer();
}

}  // namespace

CoinMonsterManager::~CoinMonsterManager() {
  tick_.Cancel();
}

CoinMonsterManager* CoinMonsterManager::Instance() {
  if (!GameCenter::IsNotNull()) return nullptr;
  GameCenter* root = GameCenter::Instance();
  return root ? &root->GetCoinMonsterManager() : nullptr;
}

void CoinMonsterManager::Awake() {
  caveDict_.Clear();
  activeCoinMonster_.clear();
  const IslandLayout& island = IslandLayout::Instance();
  for (int i = 1; i <= kCaveCount; ++i) {
    const IslandSite* site = island.FindSite(fmt::format("CoinMonsterCave_{}", i));
    // A cave without a site on the island is left out; the others keep their numbers.
    if (!site) continue;
    CoinMonsterCave cave;
    cave.pos = site->position;
    caveDict_.Set(fmt::format("Cave_{}", i), cave);
  }
  // Calling Awake again replaces the timer instead of adding a second one.
  tick_.Cancel();
  tick_ = engine::Every(kTickSeconds).Do([this] { Tick(); });
}

void CoinMonsterManager::Tick() {
  if (!CameraHelper::CameraRoot()) return;
  engine::Random& random = engine::Context::Current().GetRandom();
  const double now = Now();
  for (auto& [id, cave] : caveDict_) {
    if (cave.monster) continue;
    // A won roll stays in `monsterID`. If the pool gives no goblin this time, the next tick tries
    // again with the same template and no new roll.
    if (!cave.monsterID && cave.refreshTime < now) {
      if (random.Unit() < kSpawnChance) {
        cave.monsterID = kTemplates[random.RangeInt(0, 3)];
      }
      // A lost roll makes the cave wait `kRollSeconds` before the next one.
      cave.refreshTime = now + kRollSeconds;
    }
    if (!cave.monsterID) continue;
    CreatureContainer* pool = Pool();
    CoinMonster* monster = pool ? pool->GetCoinMonster(*cave.monsterID) : nullptr;
    if (!monster) continue;
    const engine::Quat facing = engine::Euler(0, 180, 0);
    monster->GetObject().SetPositionAndRotation(cave.pos, facing);
    // The body is moved along with the object, and its velocity is cleared because a reused goblin
    // may still carry speed from its last run.
    if (auto* body = monster->rigidbody.Get()) {
      body->SetPosition(cave.pos);
      body->SetRotation(facing);
      body->SetVelocity(engine::Vec3(0));
    }
    cave.monster = monster;
    activeCoinMonster_.emplace_back(monster);
    // Must follow the placement: Init records the current position as the mound's.
    monster->Init();
  }
}

void CoinMonsterManager::OnMonsterBeKilledOrDisappeard(CoinMonster& monster) {
  for (auto& [id, cave] : caveDict_) {
    if (cave.monster.Get() != &monster) continue;
    cave.monsterID.reset();
    cave.monster.Reset();
    cave.refreshTime = Now() + kRestSeconds;
    break;
  }
  // Also drops handles whose goblin no longer exists.
  std::erase_if(activeCoinMonster_, [&](const auto& m) { return !m || m.Get() == &monster; });
  if (CreatureContainer* pool = Pool()) pool->ReturnCoinMonster(monster);
}

// Leaves out handles that have gone empty since the last cleanup, so the pointers returned are not
// null.
std::vector<CoinMonster*> CoinMonsterManager::ActiveCoinMonster() const {
  std::vector<CoinMonster*> live;
  for (const auto& monster : activeCoinMonster_)
    if (CoinMonster* m = monster.Get()) live.push_back(m);
  return live;
}
