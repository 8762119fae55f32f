#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ConsType.h"
#include "data/GoodsType.h"
#include "economy/factory/FactoryModel.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "shell/GameConstant.h"

class Construction;
class WareHousePresenter;
struct ConstructionItemModel;
struct ConstructionBuildingSoCenter;
struct WeaponLevelModel;

// The registry and rule keeper of the island's constructions: their levels, the player level (the
// statue's), the weapons each career has unlocked and the sculpture bonuses; reveals, builds and
// upgrades them, and credits warehouses and factories for the time the app spent in the background.
class ConstructionManager : public engine::Tracked {
 public:
  using ConsType = ::ConsType;
  struct Keys {
    static constexpr const char* STATUE_ID = "Statue";
    static constexpr const char* WARRIOR_HOUSE_ID = "WarriorHouse";
    static constexpr const char* HUNTER_HOUSE_ID = "HunterHouse";
    static constexpr const char* WORKER_HOUSE_ID = "WorkerHouse";
    static constexpr const char* WAREHOUSE_1 = "WareHouse_1";
    static constexpr const char* WAREHOUSE_2 = "WareHouse_2";
    static constexpr const char* WAREHOUSE_3 = "WareHouse_3";
    static constexpr const char* WAREHOUSE_4 = "WareHouse_4";
    static constexpr const char* WAREHOUSE_5 = "WareHouse_5";
    static constexpr const char* WAREHOUSE_6 = "WareHouse_6";
    static constexpr const char* WAREHOUSE_7 = "WareHouse_7";
    static constexpr const char* SHOP_ID = "Shop";
    static constexpr const char* MOUNT_FENCE_ID = "MountFence";
    static constexpr const char* WOOD_FACTORY = "WoodFactory";
    static constexpr const char* STONE_FACTORY = "StoneFactory";
    static constexpr const char* BRIDGE_0_1 = "Bridge_0_1";
    static constexpr const char* BRIDGE_0_2 = "Bridge_0_2";
    static constexpr const char* BRIDGE_1_3 = "Bridge_1_3";
    static constexpr const char* BRIDGE_1_4 = "Bridge_1_4";
    static constexpr const char* BRIDGE_1_5 = "Bridge_1_5";
    static constexpr const char* BRIDGE_1_6 = "Bridge_1_6";
    static constexpr const char* WARP_PORTAL_0 = "WarpPortal_0";
    static constexpr const char* WARP_PORTAL_1 = "WarpPortal_1";
    static constexpr const char* ATTACK_SCULPTURE = "AttackSculpture";
    static constexpr const char* TREE_SCULPTURE = "TreeSculpture";
    static constexpr const char* MOVE_SPEED_SCULPTURE = "MovementSpeedSculpture";

    static constexpr const char* FACTORY_DATE = "QK.VW.CONSM.FD";
    static constexpr const char* LATEST_CAL_OFFLINE_TS_KEY = "QK.VW.CONSM.LCOTK";
    static constexpr const char* WOOD_FACTORY_TOTAL_PUT_GOODS_COUNT = "QK.VW.CONSM.WFTPGC";
    static constexpr const char* STONE_FACTORY_TOTAL_PUT_GOODS_COUNT = "QK.VW.CONSM.SFTPGC";
  };

  ConstructionManager();
  ~ConstructionManager() override;

  // The load step, run by the root: attaches the saved progress and listens for the app's trips
  // to the background.
  void Awake();
  void Save();
  // Credits built warehouses and the factories for the time since the app went to the background.
  void DealOnLineWork();

  // The first presenter of an id stays registered.
  void AddConstructionPresenter(const std::string& consID, Construction& construction);
  Construction* GetConstructionPresenter(std::string_view consID) const;
  void RefreshConsPresenter(std::string_view consID);
  // Every registered presenter, in the order they registered.
  std::vector<Construction*> AllConstructions() const;

  // The player level everywhere: the statue's level, at least 1.
  int PlayerLevel() const;
  // A construction's level: -1 hidden (or unknown), 0 waiting to be built, 1 built, more once upgraded.
  int ConsLevel(std::string_view consID) const;
  int ConsLevel(ConsType type) const;
  int CareerConsLevel(GameConstant::CareerType career) const;
  static std::string ConsID(ConsType type);
  static std::string ConsID(GameConstant::CareerType career);
  static GameConstant::CareerType ConsToCareerType(ConsType type);

  std::vector<const WeaponLevelModel*> AvailableWeaponLevelModels(GameConstant::CareerType career) const;
  std::vector<std::pair<std::string, int>> AllWeapons(GameConstant::CareerType career) const;

  // Reveal: a hidden construction waits to be built, or is built at once when its price is free
  // or already paid.
  bool TryChangeDisplayEnable(std::string_view consID);
  bool TryChangeInteractionEnable(std::string_view consID);
  // The first build, once the level-1 price is paid.
  bool TryUnlock(ConstructionItemModel& model);
  bool TryUpgrade(ConstructionItemModel& model, int targetLevel, bool byAd);
  bool TryUpgrade(const std::string& weaponID, int targetLevel, bool byAd);

  std::vector<WareHousePresenter*> GetAllBuiltWareHouse() const;
  bool WareHouseNpcIsShowing(std::string_view consID) const;
  void CreatNpc(std::string_view consID);
  // Empties every built warehouse into the inventory.
  void CollectAllWareHouseResource();

  float AttackBonus() const;
  float TreeBonus() const;
  float MovementSpeedBonus() const;
  int GetSculpturePutCount(GoodsType debris) const;
  // Raw goods put into a factory while the put quests count them. Stored with the factories in
  // the save pass, so a relaunch never counts goods that its factory and pack do not show.
  int TotalPut(std::string_view factoryID) const;
  void CountPut(std::string_view factoryID);

  engine::OrderedMap<std::string, FactoryModel> FactoryModelDict;

 private:
  static ConstructionBuildingSoCenter& Data();
  ConstructionItemModel* Find(std::string_view consID) const;
  void UnlockCareerWeapon(ConsType type, int houseLevel, bool sendEvents);
  void ReadFactories();
  void StoreOfflineTime();

  engine::OrderedMap<std::string, engine::Handle<Construction>> ConstructionsDict;
  int woodPut_ = 0;
  int stonePut_ = 0;
};
