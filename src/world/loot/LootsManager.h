#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

struct LootModel;
class LootPresenter;
class LootsContainer;
namespace engine {
class Object;
}

// Makes the pickups of loot and rewards and keeps the lists of pickups in motion: lying ones
// the magnet collects, ones pulled in from anywhere once their area is cleared, and show
// pickups flying to a target. Also keeps the opened flags of the stone boxes.
class LootsManager {
 public:
  struct Keys {
    // + box id: 1 opened, 0 closed, a plain integer.
    static constexpr const char* IS_OPEND = "QK.VW.BOX.";
  };
  using LootList = std::vector<engine::Handle<LootPresenter>>;
  using FlyList = std::vector<std::pair<engine::Handle<LootPresenter>, engine::Handle<engine::Object>>>;

  // An enemy's loot table; rows after a Vial row drop only when its roll succeeded, until the
  // next Coin row.
  void CreateLoot(engine::Vec3 center, const std::vector<LootModel>* list, const std::string& areaID);
  LootPresenter* CreateSingleLootRandomPos(engine::Vec3 center, GoodsType goodsType, int value,
                                           const std::string& areaID, bool nearToTake);
  engine::Vec3 GetRandomPos(engine::Vec3 center) const;
  // One spinning upright pickup; the magnet takes it when nearToTake.
  LootPresenter* CreateSingleLoot(engine::Vec3 center, GoodsType goodsType, int value, bool nearToTake);
  LootPresenter* CreateSingleLoot(engine::Vec3 center, const engine::Quat& rotation, GoodsType goodsType,
                                  int value);
  LootPresenter* CreateSingleLootNoRotate(engine::Vec3 center, GoodsType goodsType, int value,
                                          bool nearToTake);
  // Show pickups: up to maxCount jump out of center for 0.4 s and set off to flyToTarget at
  // 1 s (unscaled); callBack runs then, once. Credits nothing by itself.
  void CreateLootAndCollect(GoodsType goodsType, engine::Vec3 center, int value, int maxCount,
                            engine::Object* flyToTarget, std::function<void()> callBack);
  // Every lying pickup of the area is pulled to the player, wherever it lies.
  void ClearLootsForArea(const std::string& areaID);
  void FlyToTarget(LootPresenter& pickup, engine::Object& target);
  // Flies to itself: arrives at once and goes back to its pool on the next frame.
  void AddToFlyDict(LootPresenter& pickup);
  // Back to its pool and out of every list; nothing for a pickup already pooled.
  void ReturnLoot(LootPresenter& pickup);

  bool IsStoneBoxOpened(const std::string& id);
  void SetStoneBoxOpened(const std::string& id);
  // Writes every cached box flag.
  void Save() const;

  const LootList& AllLoots() const { return allLoots; }
  const LootList& NeedInhalationList() const { return needInhalationList; }
  const FlyList& FlyToTargetDict() const { return flyToTargetDict; }

 private:
  static LootsContainer* Container();
  LootPresenter* Place(engine::Vec3 center, const engine::Quat& rotation, GoodsType goodsType, int value,
                       const std::string& areaID, bool nearToTake, bool rotate);

  LootList allLoots;
  LootList needInhalationList;
  FlyList flyToTargetDict;
  int singleValue = 1;
  std::map<std::string, bool> stoneBoxOpend;
};
