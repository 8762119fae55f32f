/*
 * Keeps a pool of idle pickups per goods type and moves the ones in play each frame. A request
 * reuses a pooled pickup or instantiates the type's prefab, and a return hides it under this
 * object. OnUpdate reads LootsManager's lists, draws pickups to the player or to their fly
 * targets, and hands the arrived ones back through ReturnLoot; only those that reached the player
 * are credited. Pools and lists hold handles, since a pickup may be gone by the time it is looked
 * up.
 */
#include "world/loot/LootsContainer.h"
#include "combat/player/CurrentPlayer.h"

#include <cmath>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "foundation/utility/MathHelper.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "world/loot/LootPresenter.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(LootsContainer);

// Returns a reference, so the fallback is a static string that outlives the call.
// GetDropGoodsByType answers an empty name with null.
const std::string& LootsContainer::TemplateOf(::GoodsType type) const {
  static const std::string kNone;
  switch (type) {
    case GoodsType::Coin:
      return coinPrefab;
    case GoodsType::Wood:
      return woodPrefab;
    case GoodsType::Stone:
      return stonePrefab;
    case GoodsType::Vial:
      return vialPrefab;
    case GoodsType::GoldWood:
      return goldWoodPrefab;
    case GoodsType::GoldStone:
      return goldStonePrefab;
    case GoodsType::Plank:
      return plankPrefab;
    case GoodsType::Rock:
      return rockPrefab;
    case GoodsType::BluePrintWarriorCons:
      return bluePrintWarriorConsPrefab;
    case GoodsType::BluePrintHunterCons:
      return bluePrintHunterConsPrefab;
    case GoodsType::BluePrintWorkerCons:
      return bluePrintWorkerConsPrefab;
    case GoodsType::BluePrintPastureCons:
      return bluePrintPastureConsPrefab;
    case GoodsType::BluePrintWoodFactory:
      return bluePrintWoodFactoryPrefab;
    case GoodsType::BluePrintStoneFactory:
      return bluePrintStoneFactoryPrefab;
    case GoodsType::WeaponLv1Stone:
      return weaponLv1StonePrefab;
    case GoodsType::WeaponLv2Stone:
      return weaponLv2StonePrefab;
    case GoodsType::WeaponLv3Stone:
      return weaponLv3StonePrefab;
    case GoodsType::WoodNoOutLine:
      return woodNoOutLinePrefab;
    case GoodsType::StoneNoOutLine:
      return stoneNoOutLinePrefab;
    case GoodsType::PlankNoOutLine:
      return plankNoOutLinePrefab;
    case GoodsType::RockNoOutLine:
      return rockNoOutLinePrefab;
    // The whole sculpture debris shows as its last piece.
    case GoodsType::AttackSculptureDebris:
      return attackSculptureDebris3Prefab;
    case GoodsType::TreeSculptureDebris:
      return treeSculptureDebris4Prefab;
    case GoodsType::MovementSpeedSculptureDebris:
      return movementSpeedSculptureDebris3Prefab;
    case GoodsType::AttackSculptureDebris1:
      return attackSculptureDebris1Prefab;
    case GoodsType::AttackSculptureDebris2:
      return attackSculptureDebris2Prefab;
    case GoodsType::AttackSculptureDebris3:
      return attackSculptureDebris3Prefab;
    case GoodsType::TreeSculptureDebris1:
      return treeSculptureDebris1Prefab;
    case GoodsType::TreeSculptureDebris2:
      return treeSculptureDebris2Prefab;
    case GoodsType::TreeSculptureDebris3:
      return treeSculptureDebris3Prefab;
    case GoodsType::TreeSculptureDebris4:
      return treeSculptureDebris4Prefab;
    case GoodsType::MovementSpeedSculptureDebris1:
      return movementSpeedSculptureDebris1Prefab;
    case GoodsType::MovementSpeedSculptureDebris2:
      return movementSpeedSculptureDebris2Prefab;
    case GoodsType::MovementSpeedSculptureDebris3:
      return movementSpeedSculptureDebris3Prefab;
    case GoodsType::MovementSpeedSculptureDebris4:
      return movementSpeedSculptureDebris4Prefab;
    case GoodsType::MovementSpeedSculptureDebris5:
      return movementSpeedSculptureDebris5Prefab;
    default:
      return kNone;
  }
}

// May return null, when the pool has nothing and the type has no prefab. A reused pickup comes
// back active but with the Value, AreaID and place of its last use, so the caller has to set them
// again.
LootPresenter* LootsContainer::GetDropGoodsByType(::GoodsType type) {
  if (auto it = poolDict.find(type); it != poolDict.end()) {
    std::vector<engine::Handle<LootPresenter>>& pool = it->second;
    LootPresenter* pickup = nullptr;
    // Takes the oldest first and drops handles whose pickup is gone: a pool of gone, A, B gives A
    // and keeps B.
    while (!pickup && !pool.empty()) {
      pickup = pool.front().Get();
      pool.erase(pool.begin());
    }
    // Erasing the entry also ends the life of what `pool` refers to, so it must not be used past
    // this line.
    if (pool.empty()) poolDict.erase(it);
    if (pickup) {
      pickup->GetObject().SetActive(true);
      return pickup;
    }
  }
  const std::string& name = TemplateOf(type);
  if (name.empty()) return nullptr;
  engine::Object& object = Ctx().GetAssets().Instantiate(name, &GetObject());
  LootPresenter* pickup = object.Get<LootPresenter>();
  // A prefab without the component gets one, so the caller has a pickup either way.
  if (!pickup) pickup = &object.Add<LootPresenter>();
  object.SetActive(true);
  return pickup;
}

LootPresenter* LootsContainer::GetDropGoodsByType(::GoodsType type, engine::Vec3 position,
                                                  const engine::Quat& rotation) {
  LootPresenter* pickup = GetDropGoodsByType(type);
  if (pickup) pickup->GetObject().SetPositionAndRotation(position, rotation);
  return pickup;
}

// The type picks the pool, so a pickup has to come back under the type it was built for, or a
// later request gets the wrong model.
void LootsContainer::ReturnDropGoodsByType(::GoodsType type, LootPresenter& pickup) {
  std::vector<engine::Handle<LootPresenter>>& pool = poolDict[type];
  // A second return is ignored; pooled twice, the same pickup would be handed to two callers.
  for (const auto& pooled : pool)
    if (pooled.Get() == &pickup) return;
  pickup.GetObject().SetActive(false);
  // Takes the pickup off whatever parent it had while in use.
  pickup.GetObject().SetParent(&GetObject());
  pool.emplace_back(&pickup);
}

// Counts handles, including those whose pickup has gone since. Using find keeps the lookup from
// adding an empty pool.
size_t LootsContainer::PoolCount(::GoodsType type) const {
  const auto it = poolDict.find(type);
  return it == poolDict.end() ? 0 : it->second.size();
}

// Moves the pickup by one step and tells whether it has arrived, in which case it is left where it
// is.
bool LootsContainer::StepToward(LootPresenter& pickup, engine::Vec3 target, float step) {
  engine::Object& object = pickup.GetObject();
  const engine::Vec3 from = object.Position();
  const float d2 = MathHelper::XZDisSqr(from, target);
  // Arrival is judged on the ground plane, so a difference in height cannot hold a pickup back. It
  // counts within about 0.32 m or within one step, whichever is larger: a step of 0.5 arrives
  // below 0.25 squared, and without that part a fast pickup could overshoot and swing back and
  // forth.
  if (d2 < 0.1f || d2 < step * step) return true;
  const engine::Vec3 way = target - from;
  const float length = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
  if (length > 0) object.SetPosition(from + way / length * step);
  return false;
}

// Moves the listed pickups and only notes the arrivals; OnUpdate credits them later, when no list
// is being walked.
void LootsContainer::PullIn(const std::vector<engine::Handle<LootPresenter>>& list, engine::Vec3 player,
                            float step, bool onlyNear) {
  // Squared once, to compare with squared distances without a root.
  const float range2 = GameConstant::COIN_INHALATION_RANGE * GameConstant::COIN_INHALATION_RANGE;
  for (const auto& entry : list) {
    LootPresenter* pickup = entry.Get();
    if (!pickup || !pickup->GetObject().ActiveInHierarchy()) continue;
    if (onlyNear && MathHelper::XZDisSqr(pickup->GetObject().Position(), player) > range2) continue;
    if (StepToward(*pickup, player, step)) {
      needRemoveList.emplace_back(pickup);
      // Hidden at once, so a pickup that stands in both of the manager's lists is skipped by the
      // second pass and credited once.
      pickup->GetObject().SetActive(false);
    }
  }
}

void LootsContainer::MoveFlying(float step) {
  LootsManager& manager = GameCenter::Instance()->GetLootsManager();
  // A copy of its own, so the loop does not depend on the manager's list staying as it is.
  const LootsManager::FlyList flying = manager.FlyToTargetDict();
  for (const auto& [entry, target] : flying) {
    LootPresenter* pickup = entry.Get();
    if (!pickup) continue;
    // A target that went away takes its pickups with it.
    if (!target || StepToward(*pickup, target->Position(), step)) flyToTargetNeedRemoveList.push_back(pickup);
  }
  // Returned after the loop and without any credit to the player. The list holds bare pointers, so
  // it is emptied before this call ends.
  for (LootPresenter* pickup : flyToTargetNeedRemoveList) manager.ReturnLoot(*pickup);
  flyToTargetNeedRemoveList.clear();
}

void LootsContainer::OnUpdate(float dt) {
  if (!GameCenter::IsNotNull()) return;
  GameCenter* root = GameCenter::Instance();
  if (!root) return;
  LootsManager& manager = root->GetLootsManager();
  const float step = kSpeed * dt;
  if (PlayerPresenter* player = CurrentPlayer()) {
    const engine::Vec3 at = player->GetObject().Position();
    // Copies: crediting may change the lists.
    if (!manager.NeedInhalationList().empty())
      PullIn(LootsManager::LootList(manager.NeedInhalationList()), at, step, false);
    if (!manager.AllLoots().empty()) PullIn(LootsManager::LootList(manager.AllLoots()), at, step, true);
    const std::vector<engine::Handle<LootPresenter>> collected = std::move(needRemoveList);
    // A moved-from vector has no guaranteed content, so clearing it makes sure that nothing is
    // credited again next frame.
    needRemoveList.clear();
    for (const auto& entry : collected) {
      // Looked up again for each entry, since crediting an earlier one may have removed it. The
      // credit comes before the return, while the pickup still holds its goods.
      if (LootPresenter* pickup = entry.Get()) {
        pickup->AddEffectToPlayerByLootType();
        manager.ReturnLoot(*pickup);
      }
    }
  }
  // Stands outside the player's block, so flights to other targets go on when there is no player.
  if (!manager.FlyToTargetDict().empty()) MoveFlying(step);
}
