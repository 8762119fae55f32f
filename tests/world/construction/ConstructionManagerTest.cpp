/*
 * Tests the rules for revealing, building, upgrading and saving constructions on the data alone,
 * with no scene objects. A construction's level drives its state: -1 is hidden, 0 waits for
 * payment, 1 and up is built. Tests set levels and paid goods directly in the shared data centre,
 * then call the manager and read back levels, weapons and the package. Saving goes through an
 * in-memory store, which lets the last tests reload progress or plant damaged values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/ConstructionItemModel.h"
#include "engine/Context.h"
#include "platform/MemoryPreferenceStore.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"

namespace {

using G = GoodsType;
using Status = ConstructionItemModel::ConsStatus;
using Career = GameConstant::CareerType;

// A goods type listed twice keeps its last count, since entries are assigned, not added.
GoodsPrice Price(std::initializer_list<std::pair<GoodsType, int>> entries) {
  GoodsPrice price;
  for (const auto& [type, count] : entries) price[type] = count;
  return price;
}

// A device with a working store, so that saving really writes.
platform::Platform Device(platform::PreferenceStore& store) {
  platform::Platform device;
  // Only a pointer is handed over, so the store must outlive whatever uses this device.
  device.preferences = &store;
  device.storageKey = "0123456789abcdef0123456789ABCDEF";
  return device;
}

class ConstructionRules : public ::testing::Test {
 protected:
  // The id must exist: the result of Find is dereferenced unchecked.
  ConstructionItemModel& Item(const std::string& id) { return *Data().ConstructionItemModelDict.Find(id); }
  static ConstructionBuildingSoCenter& Data() { return SOCenter::Writable().ConstructionBuildingSoCenter(); }
  // Writes the level past the manager's rules, so no price is checked, no goods are paid and no
  // weapon is unlocked.
  void SetLevel(const std::string& id, int level) { Item(id).RestrictionModel->UnlockedLevel = level; }
  void Give(const GoodsPrice& goods) {
    for (const auto& [type, count] : goods) package.AddGoods(type, count);
  }

  // Members are built in this order and destroyed in reverse. The store has to exist before the
  // context that points to it, and the context before the references below, which are taken from
  // the game it serves.
  platform::MemoryPreferenceStore store;
  engine::Context ctx{Device(store), {}};
  GameCenter& root = *GameCenter::Instance();
  ConstructionManager& manager = root.GetConstructionManager();
  PackageManager& package = root.GetPackageManager();
};

TEST_F(ConstructionRules, AFirstStartHasOnlyTheFreeConstructionsBuiltAndEmptyWarehouses) {
  for (const auto& [id, item] : Data().ConstructionItemModelDict) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(item.RestrictionModel);
    // Free constructions start at level 1, already built; the others start at -1, not even shown.
    EXPECT_EQ(item.CurrentLevel(), item.MetaModel.AutoUnlocked ? 1 : -1);
    EXPECT_EQ(item.CurrentConsStatus(),
              item.MetaModel.AutoUnlocked ? Status::Unlocked : Status::NotDisplayed);
    EXPECT_FALSE(item.RestrictionModel->InteractionTriggerEnable);
  }
  // The statue is still hidden at level -1 here, so the player's level does not fall below 1 with
  // it.
  EXPECT_EQ(manager.PlayerLevel(), 1);
  EXPECT_EQ(Data().WarehouseStorageDict.Size(), 7u);
  for (const auto& [id, storage] : Data().WarehouseStorageDict) {
    EXPECT_EQ(storage.CurrentStorage, 0);
    EXPECT_EQ(storage.CurrentBuildingStatus, WarehouseStorageModel::BuildingStatus::NotShowing);
  }
  EXPECT_EQ(Data().WarehouseStorageDict.Find("WareHouse_5")->CurrentGoodsType, G::Stone);
  // A weapon at -1 is locked; building its house raises it to 0.
  EXPECT_EQ(manager.AllWeapons(Career::Worker), (std::vector<std::pair<std::string, int>>{{"Ax", -1}}));
}

TEST_F(ConstructionRules, RevealShowsAHiddenConstructionOnceAndBuildsAFreeOneAtOnce) {
  EXPECT_TRUE(manager.TryChangeDisplayEnable("WorkerHouse"));
  EXPECT_EQ(Item("WorkerHouse").CurrentLevel(), 0);
  EXPECT_EQ(Item("WorkerHouse").CurrentConsStatus(), Status::TriggerEnabled);
  // The second reveal reports false because the level has already left -1. An unknown id gives the
  // same answer further down, without an error.
  EXPECT_FALSE(manager.TryChangeDisplayEnable("WorkerHouse"));
  // The statue is priced like any other: revealed, it waits for its first payment.
  EXPECT_TRUE(manager.TryChangeDisplayEnable("Statue"));
  EXPECT_EQ(Item("Statue").CurrentConsStatus(), Status::TriggerEnabled);
  EXPECT_FALSE(manager.TryChangeDisplayEnable("NoSuchThing"));

  // The first portal costs nothing: revealed and built in one step, interaction on.
  EXPECT_TRUE(manager.TryChangeDisplayEnable("WarpPortal_0"));
  EXPECT_EQ(Item("WarpPortal_0").CurrentLevel(), 1);
  EXPECT_TRUE(Item("WarpPortal_0").RestrictionModel->InteractionTriggerEnable);

  // A price whose every goods type already has a paid entry counts as paid, whatever the amounts.
  Item("Shop").RestrictionModel->CostGoodTypeDict = Price({{G::Wood, 1}, {G::Stone, 1}});
  // One Wood and one Stone are enough here: the reveal finds both types paid and goes on to level
  // 1 in the same call.
  EXPECT_TRUE(manager.TryChangeDisplayEnable("Shop"));
  EXPECT_EQ(manager.ConsLevel("Shop"), 1);
  // An unknown id reads as -1, the same as a hidden construction, so the level alone can't tell
  // them apart.
  EXPECT_EQ(manager.ConsLevel("NoSuchThing"), -1);
}

TEST_F(ConstructionRules, AFirstBuildOfACareerHouseUnlocksItsWeaponWithoutLoweringIt) {
  ConstructionItemModel& house = Item("WorkerHouse");
  SetLevel("WorkerHouse", 0);
  // Level 0 alone is not enough: with nothing paid the unlock is refused.
  EXPECT_FALSE(manager.TryUnlock(house));
  house.RestrictionModel->CostGoodTypeDict = Price({{G::Wood, 20}});
  EXPECT_TRUE(manager.TryUnlock(house));
  EXPECT_EQ(house.CurrentLevel(), 1);
  EXPECT_EQ(manager.AllWeapons(Career::Worker), (std::vector<std::pair<std::string, int>>{{"Ax", 0}}));
  EXPECT_EQ(manager.CareerConsLevel(Career::Worker), 1);
  EXPECT_EQ(manager.CareerConsLevel(Career::None), 0);

  // The sword is put at 2 before its house is built. The first build may raise a weapon from -1 to
  // 0 but must not pull this one down to 0.
  Data().UnlockedWeaponDict["Sword"] = 2;
  SetLevel("WarriorHouse", 0);
  Item("WarriorHouse").RestrictionModel->CostGoodTypeDict = Price({{G::Wood, 40}, {G::Stone, 20}});
  EXPECT_TRUE(manager.TryUnlock(Item("WarriorHouse")));
  EXPECT_EQ(*Data().UnlockedWeaponDict.Find("Sword"), 2);
}

TEST_F(ConstructionRules, AnUpgradeTakesTheWholePriceOfTheNextLevelOrNothing) {
  ConstructionItemModel& house = Item("WorkerHouse");
  // Prices are keyed by the level being reached, so key 2 is the cost of going from 1 to 2.
  const GoodsPrice& price = *house.MetaModel.RequireGoodTypesDict.Find(2);
  EXPECT_FALSE(manager.TryUpgrade(house, 2, false)) << "not built";
  SetLevel("WorkerHouse", 1);
  Give(price);
  // The goods for level 2 are in hand, but going from 1 to 3 is refused because levels rise one at
  // a time.
  EXPECT_FALSE(manager.TryUpgrade(house, 3, false)) << "skips a level";
  package.ConsumeGoods(price.begin()->first, 1);
  EXPECT_FALSE(manager.TryUpgrade(house, 2, false)) << "one short";
  // The refused attempt must leave the other goods alone. Stone still matches its full price,
  // which holds because the unit removed above was of another type.
  EXPECT_EQ(package.CountForGoodsType(G::Stone), *price.Find(G::Stone));
  package.AddGoods(price.begin()->first, 1);
  EXPECT_TRUE(manager.TryUpgrade(house, 2, false));
  EXPECT_EQ(house.CurrentLevel(), 2);
  // Paying the exact price removes the entries themselves; goods that reach zero do not linger in
  // the dictionary.
  EXPECT_TRUE(package.GoodsDict().empty());

  // By video only the blueprints are taken, and nothing is checked.
  package.AddGoods(G::BluePrintWorkerCons, 5);
  // The package holds nothing but five blueprints, yet the upgrade goes through and takes two of
  // them.
  EXPECT_TRUE(manager.TryUpgrade(house, 3, true));
  EXPECT_EQ(package.CountForGoodsType(G::BluePrintWorkerCons), 3);
  EXPECT_EQ(manager.ConsLevel(ConsType::WorkerHouse), 3);
}

TEST_F(ConstructionRules, SculptureLevelsGiveTheBonusesAndPaidDebrisCounts) {
  SetLevel("AttackSculpture", 4);
  SetLevel("TreeSculpture", 2);
  EXPECT_FLOAT_EQ(manager.AttackBonus(), 1.2f);
  EXPECT_FLOAT_EQ(manager.TreeBonus(), 1.2f);
  // This sculpture was not touched, so its level is still the starting one and must give 0, not a
  // negative bonus.
  EXPECT_FLOAT_EQ(manager.MovementSpeedBonus(), 0);
  Item("TreeSculpture").RestrictionModel->CostGoodTypeDict = Price({{G::TreeSculptureDebris, 3}});
  // The count comes from the goods paid into the sculpture, not from its level: TreeSculpture is
  // at level 2 but 3 debris were put in. A type with no paid entry counts as 0.
  EXPECT_EQ(manager.GetSculpturePutCount(G::TreeSculptureDebris), 3);
  EXPECT_EQ(manager.GetSculpturePutCount(G::AttackSculptureDebris), 0);
  EXPECT_EQ(manager.GetSculpturePutCount(G::TreeSculptureDebris1), 0);
  SetLevel("Statue", 12);
  EXPECT_EQ(manager.PlayerLevel(), 12);
}

TEST_F(ConstructionRules, ProgressComesBackFromTheStoreAsItWasSaved) {
  SetLevel("WorkerHouse", 0);
  Item("WorkerHouse").RestrictionModel->CostGoodTypeDict = Price({{G::Wood, 7}});
  // An empty paid map and no map at all are different states, and both must survive a save.
  Item("Shop").RestrictionModel->CostGoodTypeDict = Price({});
  Data().UnlockedWeaponDict["Ax"] = 2;
  Data().WarehouseStorageDict.Find("WareHouse_2")->CurrentStorage = 40;
  manager.FactoryModelDict["WoodFactory"] = FactoryModel{FactoryModel::FactoryType::WoodFactory, 7, 1};
  manager.Save();
  const auto saved = Data().ConstructionItemModelDict;

  // Dropping the live values first means that whatever is found after the reload came from the
  // store, not from memory.
  for (auto& [id, item] : Data().ConstructionItemModelDict) item.RestrictionModel.reset();
  Data().UnlockedWeaponDict.Clear();
  Data().ReadSavedData();
  for (const auto& [id, item] : saved) EXPECT_EQ(Item(id).RestrictionModel, item.RestrictionModel) << id;
  EXPECT_TRUE(Item("Shop").RestrictionModel->CostGoodTypeDict->Empty()) << "an empty paid map stays empty";
  EXPECT_FALSE(Item("Statue").RestrictionModel->CostGoodTypeDict) << "no paid map stays none";
  EXPECT_EQ(*Data().UnlockedWeaponDict.Find("Ax"), 2);
  EXPECT_EQ(Data().WarehouseStorageDict.Find("WareHouse_2")->CurrentStorage, 40);

  const auto json = nlohmann::ordered_json::parse(GameHelper::GetPlayerPrefForString("QK.VW.CBS.RMK"));
  // Pins the stored form: the short keys and goods types written by name. Changing either would
  // make existing saves unreadable. A missing paid map is stored as null.
  EXPECT_EQ(json["WorkerHouse"],
            (nlohmann::ordered_json{{"u_l", 0}, {"i_t_e", false}, {"c_g_t_d", {{"Wood", 7}}}}));
  EXPECT_TRUE(json["Statue"]["c_g_t_d"].is_null());
}

TEST_F(ConstructionRules, UnreadableStoredValuesMeanNoProgress) {
  // The texts range from broken JSON to valid JSON of the wrong shape. In the last one a single
  // value of the wrong type discards the whole set instead of leaving a half-read one.
  for (const char* text : {"", "{}", "not json", "[1, 2]", R"({"WorkerHouse": {"u_l": "three"}})"}) {
    SCOPED_TRACE(text);
    GameHelper::SetPlayerPrefForString("QK.VW.CBS.RMK", text);
    GameHelper::SetPlayerPrefForString("QK.VW.CBS.WSK", text);
    EXPECT_TRUE(ConstructionBuildingSoCenter::SavedRestrictionModels().Empty());
    // Warehouses fall back to their default entries, not to an empty dictionary.
    EXPECT_EQ(ConstructionBuildingSoCenter::SavedWareHouseStorageDict(),
              ConstructionBuildingSoCenter::DefaultWareHouseStorageDict());
  }
}

}  // namespace
