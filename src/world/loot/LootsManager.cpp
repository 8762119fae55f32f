/*
 * Takes pickups from the container's pools, tracks them in lists of handles and gives them back
 * through ReturnLoot. Place enters collectable ones in allLoots, ClearLootsForArea adds an area's
 * entries to needInhalationList, and FlyToTarget fills flyToTargetDict; the lists are only kept
 * here, not stepped. CreateLootAndCollect runs its show pickups on a timed sequence instead, and
 * the stone box flags are a separate cache over PlayerPrefs.
 */
#include "world/loot/LootsManager.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>
#include <cmath>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "data/LootModel.h"
#include "engine/Context.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/TweenSequence.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/data/Containers.h"
#include "world/loot/LootPresenter.h"
#include "world/loot/LootsContainer.h"

namespace {

// A fly entry is a pair whose first handle is the pickup, a loot entry is the handle itself.
// Entries whose pickup no longer exists are dropped in the same sweep.
template <class List>
void EraseLoot(List& list, const LootPresenter& pickup) {
  std::erase_if(list, [&](const auto& entry) {
    if constexpr (requires { entry.first; }) {
      return entry.first.Get() == &pickup || !entry.first;
    } else {
      return entry.Get() == &pickup || !entry;
    }
  });
}

bool Listed(const LootsManager::LootList& list, const LootPresenter& pickup) {
  return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == &pickup; });
}

engine::Object* PlayerObject() {
  PlayerPresenter* player = CurrentPlayer();
  return player ? &player->GetObject() : nullptr;
}

bool FlownToPlayerWithSound(GoodsType type) {
  return type == GoodsType::Coin || type == GoodsType::Wood || type == GoodsType::Stone ||
         type == GoodsType::GoldWood || type == GoodsType::GoldStone;
}

// A uniform offset in [0.6, 2] to either side.
float JumpOffset(engine::Random& random) {
  const float distance = random.Range(0.6f, 2.0f);
  return random.RangeInt(0, 2) == 1 ? distance : -distance;
}

}  // namespace

LootsContainer* LootsManager::Container() {
  Containers* containers = Containers::Instance();
  return containers ? containers->GetLootsContainer() : nullptr;
}

void LootsManager::CreateLoot(engine::Vec3 center, const std::vector<LootModel>* list,
                              const std::string& areaID) {
  if (!list) return;
  // The flag carries over from row to row, and a Vial row is subject to its own roll too. With
  // rows Coin, Vial at 0.3 and Wood, a roll of 0.5 drops the coins and skips the vials and the
  // wood; a roll of 0.2 lets all three drop.
  bool chance = true;
  engine::Random& random = engine::Context::Current().GetRandom();
  for (const LootModel& row : *list) {
    if (row.GoodsType == GoodsType::Coin) chance = true;
    if (row.GoodsType == GoodsType::Vial) chance = random.Unit() < row.Percentage;
    if (!chance) continue;
    for (int i = 0; i < row.TotalCount; ++i)
      CreateSingleLootRandomPos(center, row.GoodsType, row.Value, areaID, true);
  }
}

engine::Vec3 LootsManager::GetRandomPos(engine::Vec3 center) const {
  engine::Random& random = engine::Context::Current().GetRandom();
  const float dx = random.Range(-1, 1);
  const float dz = random.Range(-1, 1);
  return center + engine::Vec3{dx, 0, dz};
}

LootPresenter* LootsManager::CreateSingleLootRandomPos(engine::Vec3 center, GoodsType goodsType, int value,
                                                       const std::string& areaID, bool nearToTake) {
  return Place(GetRandomPos(center), engine::Quat{1, 0, 0, 0}, goodsType, value, areaID, nearToTake, true);
}

LootPresenter* LootsManager::CreateSingleLoot(engine::Vec3 center, GoodsType goodsType, int value,
                                              bool nearToTake) {
  return Place(center, engine::Quat{1, 0, 0, 0}, goodsType, value, "", nearToTake, true);
}

LootPresenter* LootsManager::CreateSingleLoot(engine::Vec3 center, const engine::Quat& rotation,
                                              GoodsType goodsType, int value) {
  return Place(center, rotation, goodsType, value, "", true, true);
}

LootPresenter* LootsManager::CreateSingleLootNoRotate(engine::Vec3 center, GoodsType goodsType, int value,
                                                      bool nearToTake) {
  return Place(center, engine::Quat{1, 0, 0, 0}, goodsType, value, "", nearToTake, false);
}

// The public single-pickup creators all end here. The result is null without a container or a
// template for the type, so callers must check it.
LootPresenter* LootsManager::Place(engine::Vec3 center, const engine::Quat& rotation, GoodsType goodsType,
                                   int value, const std::string& areaID, bool nearToTake, bool rotate) {
  LootsContainer* container = Container();
  if (!container) return nullptr;
  LootPresenter* pickup = container->GetDropGoodsByType(goodsType, center, rotation);
  if (!pickup) return nullptr;
  pickup->Init(value, goodsType, areaID);
  if (rotate) pickup->StartRotate();
  if (nearToTake && !Listed(allLoots, *pickup)) allLoots.emplace_back(pickup);
  return pickup;
}

void LootsManager::CreateLootAndCollect(GoodsType goodsType, engine::Vec3 center, int value, int maxCount,
                                        engine::Object* flyToTarget, std::function<void()> callBack) {
  int count = maxCount;
  // The product is widened to 64 bits so that a large maxCount cannot overflow it. When the cap
  // covers the value, the count is the value divided by singleValue, rounded up: with singleValue
  // 1 and maxCount 10, a value of 7 shows 7 pickups, 25 shows 10 and 0 shows none.
  if (static_cast<int64_t>(maxCount) * singleValue >= value) {
    count = value <= 0 ? 0 : (value + singleValue - 1) / singleValue;
  }
  engine::Handle<engine::Object> target(flyToTarget);
  engine::Random& random = engine::Context::Current().GetRandom();
  engine::TweenSequence sequence = engine::Sequence().Unscaled();
  LootsContainer* container = Container();
  for (int i = 0; i < count && container; ++i) {
    LootPresenter* pickup = container->GetDropGoodsByType(goodsType);
    if (!pickup) continue;
    // The pickup carries a value of 0, because the reward is left to callBack and does not depend
    // on how many pickups are shown.
    pickup->Init(0, goodsType, "null");
    pickup->GetObject().SetPosition(center + engine::Vec3{0, 3, 0});
    const float dx = JumpOffset(random);
    const float dz = JumpOffset(random);
    engine::Handle<LootPresenter> held(pickup);
    // Every jump is inserted at 0, so the pickups leap together rather than one after another;
    // each starts to spin at 0.4, when its jump has ended.
    sequence = sequence.Insert(engine::Duration(0.0),
                               engine::JumpTo(pickup->GetObject(), center + engine::Vec3{dx, 0.25f, dz}, 2, 1,
                                              engine::Duration(0.4)));
    sequence = sequence.InsertCallback(engine::Duration(0.4), [held] {
      if (held) held->StartRotate();
    });
    // With no target, whether null from the start or destroyed since, the pickup goes straight
    // back to its pool. The handles are checked because a second has passed since the call.
    sequence = sequence.InsertCallback(engine::Duration(1.0), [this, held, target] {
      if (!held) return;
      if (target) {
        FlyToTarget(*held, *target);
      } else {
        ReturnLoot(*held);
      }
    });
  }
  // callBack runs first and for any type or target. The sound and vibration also need the target
  // to be the current player, looked up at this moment rather than at the call.
  sequence.OnComplete([goodsType, target, callBack = std::move(callBack)] {
    if (callBack) callBack();
    engine::Object* player = PlayerObject();
    if (FlownToPlayerWithSound(goodsType) && player && target.Get() == player) {
      if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CollectGoods);
      VibrateHelper::WeakVibrate();
    }
  });
}

// The entries stay in allLoots as well; the Listed check keeps a repeated call from adding a
// pickup twice.
void LootsManager::ClearLootsForArea(const std::string& areaID) {
  for (const auto& entry : allLoots) {
    LootPresenter* pickup = entry.Get();
    if (pickup && pickup->AreaID == areaID && !Listed(needInhalationList, *pickup)) {
      needInhalationList.emplace_back(pickup);
    }
  }
}

// A pickup has one flight at a time: while it is listed, a call with another target changes
// nothing.
void LootsManager::FlyToTarget(LootPresenter& pickup, engine::Object& target) {
  const bool flying = std::any_of(flyToTargetDict.begin(), flyToTargetDict.end(),
                                  [&](const auto& entry) { return entry.first.Get() == &pickup; });
  if (!flying) flyToTargetDict.emplace_back(&pickup, &target);
}

void LootsManager::AddToFlyDict(LootPresenter& pickup) {
  FlyToTarget(pickup, pickup.GetObject());
}

// The pickup leaves the lists before it is pooled, since the pool can hand the same object out
// again and a stale entry would then act on it in its new use. Without a container the lists stay
// as they are.
void LootsManager::ReturnLoot(LootPresenter& pickup) {
  LootsContainer* container = Container();
  if (!container) return;
  EraseLoot(allLoots, pickup);
  EraseLoot(needInhalationList, pickup);
  EraseLoot(flyToTargetDict, pickup);
  container->ReturnDropGoodsByType(pickup.GoodsType, pickup);
}

bool LootsManager::IsStoneBoxOpened(const std::string& id) {
  auto it = stoneBoxOpend.find(id);
  if (it == stoneBoxOpend.end()) {
    // The first query for a box reads its stored flag, taking 0 if none was saved; later ones are
    // answered from the map.
    it = stoneBoxOpend.emplace(id, PlayerPrefs::GetInt(Keys::IS_OPEND + id, 0) != 0).first;
  }
  return it->second;
}

// Changes the cached flag only; PlayerPrefs gets it at the next Save.
void LootsManager::SetStoneBoxOpened(const std::string& id) {
  stoneBoxOpend[id] = true;
}

void LootsManager::Save() const {
  for (const auto& [id, opened] : stoneBoxOpend) PlayerPrefs::SetInt(Keys::IS_OPEND + id, opened ? 1 : 0);
}
