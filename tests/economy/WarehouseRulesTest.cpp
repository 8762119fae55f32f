/*
 * Runs the warehouse rules in the real game through a driver: the stored record, the worker's
 * pack, the player's pickup, the donkey car, the chain of invited workers and the upgrade dialog.
 * The tests set levels, stock and status straight in the shared data, then call presenters or
 * workers and let game time pass with "wait" commands. Many expected counts depend on those waits,
 * because goods move in timed ticks. Stock is checked in the record, the pack and the player's
 * package, so goods lost or doubled on the way show up.
 */
#include <gtest/gtest.h>

#include <climits>

#include <nlohmann/json.hpp>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "economy/ally/AllyBillboardPresenter.h"
#include "economy/ally/NPCPackage.h"
#include "economy/ally/WorkerAlly.h"
#include "economy/warehouse/DonkeyCar.h"
#include "economy/warehouse/WareHousePresenter.h"
#include "economy/warehouse/WareHouseUpgradeDialog.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"
#include "world/resource/Resource.h"
#include "world/resource/ResourceModel.h"

namespace {

using Status = WarehouseStorageModel::BuildingStatus;

// The real game with the worker career's axe, so that warehouses can make their workers.
class Warehouses : public DriverFixture {
 protected:
  Warehouses() : driver(MakeDriver()) {
    // The axe goes into the preferences first, then two seconds of game time pass before a test
    // body begins.
    Run(*driver, R"(pref QK.VW.CBS.UWDK {"Ax":0})");
    Run(*driver, "wait 2");
  }
  // The writable data is the same the running game reads, so a change made through Record or to a
  // level is seen by the presenters.
  static ConstructionBuildingSoCenter& Data() { return SOCenter::Writable().ConstructionBuildingSoCenter(); }
  // The id must name a warehouse: for another kind of building the cast gives null, which is
  // dereferenced here.
  static WareHousePresenter& House(const std::string& id) {
    return *dynamic_cast<WareHousePresenter*>(
        GameCenter::Instance()->GetConstructionManager().GetConstructionPresenter(id));
  }
  static WarehouseStorageModel& Record(const std::string& id) {
    return *Data().WarehouseStorageDict.Find(id);
  }
  // Built at `level`, with a working worker.
  WareHousePresenter& Built(const std::string& id, int level) {
    // Level and status are written before the refresh, so the presenter shows a building that
    // already stands, and the worker is made last.
    Data().ConstructionItemModelDict.Find(id)->RestrictionModel->UnlockedLevel = level;
    Record(id).TryChangeBuildStatus(Status::Built);
    WareHousePresenter& house = House(id);
    house.RefreshConstructionStatus();
    house.GenNPC();
    return house;
  }
  static int Held(GoodsType type) {
    return GameCenter::Instance()->GetPackageManager().CountForGoodsType(type);
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(Warehouses, TheRecordStoresWithinTheCapacityOfItsLevelAndItsStatusOnlyMovesForward) {
  WarehouseStorageModel& record = Record("WareHouse_1");
  EXPECT_EQ(record.MaxStorage(), 0) << "not built: no capacity";
  EXPECT_FALSE(record.Increase(5));
  // Capacity follows the unlocked level and is not stored in the record: setting the level to 1 is
  // enough to raise it from 0 to 100.
  Data().ConstructionItemModelDict.Find("WareHouse_1")->RestrictionModel->UnlockedLevel = 1;
  ASSERT_EQ(record.MaxStorage(), 100);
  struct Case {
    int before, count;
    bool taken;
    int after;
  };
  // The result says whether anything was stored, not whether all of it was: 98 + 5 fills up to
  // 100, drops 3 and still returns true. A full store, zero and negative counts return false and
  // change nothing. INT_MAX on top of 50 would overflow a plain sum, so the room left has to limit
  // the count.
  for (const Case c : {Case{98, 5, true, 100}, Case{100, 1, false, 100}, Case{10, 0, false, 10},
                       Case{10, -3, false, 10}, Case{50, INT_MAX, true, 100}}) {
    record.CurrentStorage = c.before;
    EXPECT_EQ(record.Increase(c.count), c.taken) << c.before << " + " << c.count;
    EXPECT_EQ(record.CurrentStorage, c.after);
  }
  record.CurrentStorage = 30;
  // Asking for more than there is gives what there is, here 30 of 50, and never leaves the stock
  // negative.
  EXPECT_EQ(record.TakeOut(50), 30);
  EXPECT_EQ(record.CurrentStorage, 0);

  // Assigned directly, past the check in TryChangeBuildStatus, to set the starting point for a
  // step back and then a step forward.
  record.CurrentBuildingStatus = Status::Built;
  EXPECT_FALSE(record.TryChangeBuildStatus(Status::WaitingForInvite));
  EXPECT_EQ(record.CurrentBuildingStatus, Status::Built);
  record.CurrentBuildingStatus = Status::WaitingForInvite;
  EXPECT_TRUE(record.TryChangeBuildStatus(Status::Built));
}

TEST_F(Warehouses, StoredRecordsReadBackAndAnythingUnusableGivesTheSevenDefaults) {
  const char* key = ConstructionBuildingSoCenter::Keys::WAREHOUSE_STORAGE_KEY;
  GameHelper::SetPlayerPrefForString(
      key,
      R"({"WareHouse_2":{"w_id":"WareHouse_2","c_g_t":3,"c_s":12,"bs":3,"IsMaxLevel":true},"WareHouse_4":{"w_id":"WareHouse_4"}})");
  // The first entry shows how the short keys map: "c_s" is the stock of 12 and "bs" 3 is
  // WaitingToBuild. The second has nothing but its id, and its missing status reads as NotShowing.
  auto read = ConstructionBuildingSoCenter::SavedWareHouseStorageDict();
  ASSERT_EQ(read.Size(), 2u);
  EXPECT_EQ(read.Find("WareHouse_2")->CurrentStorage, 12);
  EXPECT_EQ(read.Find("WareHouse_2")->CurrentBuildingStatus, Status::WaitingToBuild);
  EXPECT_EQ(read.Find("WareHouse_4")->CurrentBuildingStatus, Status::NotShowing);
  // Empty text, an empty object, null and broken JSON all lead to the same seven default records;
  // an empty object does not count as a valid list of no warehouses.
  for (const char* stored : {"", "{}", "null", "{not json"}) {
    GameHelper::SetPlayerPrefForString(key, stored);
    read = ConstructionBuildingSoCenter::SavedWareHouseStorageDict();
    EXPECT_EQ(read.Size(), 7u) << stored;
    EXPECT_EQ(read.Find("WareHouse_3")->CurrentGoodsType, GoodsType::Stone) << stored;
  }
}

TEST_F(Warehouses, UnloadingStoresEveryGoodOnceAndAFullWarehouseKeepsTheRestInThePack) {
  WareHousePresenter& house = Built("WareHouse_1", 1);
  Run(*driver, "wait 0.1");
  NPCPackage& pack = *house.Worker()->Package();
  // One shown item stands for two goods, so the 20 that fit show as 10 items.
  pack.AddGood(25);
  EXPECT_EQ(pack.Count(), 20) << "goods beyond 20 are lost";
  EXPECT_EQ(pack.ShownItems(), 10);
  // 93 in store and 20 in the pack make 113, with room for 7. Items of 2 bring the stock to 95, 97
  // and 99, and the next can give just 1 of its goods, which leaves 13 in the pack.
  Record("WareHouse_1").CurrentStorage = 93;
  bool finished = false;
  pack.Discharge(house, [&] { finished = true; });
  EXPECT_EQ(Record("WareHouse_1").CurrentStorage, 95) << "the top item leaves at once";
  Run(*driver, "wait 0.35");
  EXPECT_EQ(Record("WareHouse_1").CurrentStorage, 100);
  EXPECT_EQ(pack.Count(), 13);
  EXPECT_FALSE(finished) << "it waits once for room";
  // The discharge ends and calls back even though goods remain, so a worker is not held up for
  // good by a full warehouse.
  Run(*driver, "wait 1");
  EXPECT_TRUE(finished);
  // Whatever the timing, no good may vanish or be counted twice between pack and store.
  EXPECT_EQ(pack.Count() + Record("WareHouse_1").CurrentStorage, 113);

  // With room again the rest goes in; then an odd count goes as 2, 2 and 1.
  Record("WareHouse_1").CurrentStorage = 0;
  pack.Discharge(house, [] {});
  Run(*driver, "wait 1.5");
  EXPECT_EQ(pack.Count(), 0);
  EXPECT_EQ(Record("WareHouse_1").CurrentStorage, 13);
  pack.AddGood(5);
  // Items are rounded up: 5 goods show as 3, the last of them standing for a single good.
  EXPECT_EQ(pack.ShownItems(), 3);
  pack.Discharge(house, [] {});
  // The store held 13 and the first item leaves within the call itself, before any time passes: 13
  // + 2 = 15, then 17, then 18.
  EXPECT_EQ(Record("WareHouse_1").CurrentStorage, 15);
  Run(*driver, "wait 0.12");
  EXPECT_EQ(Record("WareHouse_1").CurrentStorage, 17);
  Run(*driver, "wait 0.1");
  EXPECT_EQ(Record("WareHouse_1").CurrentStorage, 18);
  EXPECT_EQ(pack.Count(), 0);
}

TEST_F(Warehouses, StandingAtAWarehouseTakesItsStockFasterAndFasterAndTheDonkeyCarTakesTheRest) {
  WareHousePresenter& house = Built("WareHouse_5", 5);
  Record("WareHouse_5").CurrentStorage = 30;
  // The first tick comes with the entry, the next ones 0.1 seconds apart, so 0.51 seconds hold six
  // ticks in all.
  house.OnPlayerEnterInfoTrigger();
  EXPECT_EQ(Held(GoodsType::Stone), 2);
  Run(*driver, "wait 0.51");
  EXPECT_EQ(Held(GoodsType::Stone), 12) << "six ticks of 2";
  Run(*driver, "wait 0.1");
  EXPECT_EQ(Held(GoodsType::Stone), 30) << "the seventh takes the remaining 18";
  house.OnPlayerExitInfoTrigger();

  // A second entry without an exit restarts the one ticker.
  Record("WareHouse_5").CurrentStorage = 30;
  house.OnPlayerEnterInfoTrigger();
  // Both entries take 2 at once and one more tick falls within 0.11 seconds: 30 + 2 + 2 + 2 = 36.
  // Two tickers running side by side would give 38.
  house.OnPlayerEnterInfoTrigger();
  Run(*driver, "wait 0.11");
  EXPECT_EQ(Held(GoodsType::Stone), 36);
  house.OnPlayerExitInfoTrigger();
  Run(*driver, "wait 0.3");
  // The 30 already held and the 30 put in stock must still add up to 60, however many ticks ran
  // before the exit.
  EXPECT_EQ(Held(GoodsType::Stone) + Record("WareHouse_5").CurrentStorage, 60);

  Record("WareHouse_5").CurrentStorage = 35;
  const int stoneBefore = Held(GoodsType::Stone);
  // A second warehouse gives the car wood to collect next to the stone, so its totals can be told
  // apart by type.
  Built("WareHouse_1", 1);
  Record("WareHouse_1").CurrentStorage = 47;
  engine::Object* car =
      engine::Context::Current().GetWorld().FindByPath("SceneContainer/Buildings/DonkeyCar");
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->ActiveInHierarchy()) << "WareHouse_5 stands";
  DonkeyCarBillboardPresenter& board = *car->GetInChildren<DonkeyCarBillboardPresenter>(true);
  board.Show();
  EXPECT_EQ(board.WoodTotalCount(), 47);
  EXPECT_EQ(board.StoneTotalCount(), 35);
  board.CollectAll();
  // Repeated on purpose: the first collect must have emptied the stock, or the goods would be paid
  // twice.
  board.CollectAll();
  EXPECT_EQ(Held(GoodsType::Stone), stoneBefore + 35) << "the second collect finds nothing";
  EXPECT_EQ(Held(GoodsType::Wood), 47);
  EXPECT_EQ(board.WoodTotalCount(), 0);
}

TEST_F(Warehouses, InvitedWorkersFollowInAChainThatClosesUpWhenOneIsParked) {
  WorkerAlly* workers[3];
  const char* ids[3] = {"WareHouse_1", "WareHouse_2", "WareHouse_3"};
  for (int i = 0; i < 3; ++i) {
    GameCenter::Instance()->GetConstructionManager().CreatNpc(ids[i]);
    workers[i] = House(ids[i]).Worker();
    ASSERT_NE(workers[i], nullptr);
    EXPECT_EQ(Record(ids[i]).CurrentBuildingStatus, Status::WaitingForInvite);
  }
  // Invited after all three exist, in array order, because the order of invitation is the order of
  // the chain: the first follows the player and the others follow the worker before them.
  for (WorkerAlly* worker : workers) worker->Invite();
  workers[0]->Invite();
  engine::Object* player = CurrentPlayer()->RotationObj();
  EXPECT_EQ(workers[0]->FollowingTarget(), player);
  EXPECT_EQ(workers[1]->FollowingTarget(), &workers[0]->GetObject());
  EXPECT_EQ(workers[2]->FollowingTarget(), &workers[1]->GetObject());
  EXPECT_EQ(WorkerAlly::NpcQueue().size(), 3u) << "a second invite adds nobody";

  // Parking the middle worker takes it out of the queue, and the one behind it must be pointed at
  // the one ahead, not left following a worker that stands still.
  workers[1]->WaitingForBuild();
  EXPECT_EQ(Record(ids[1]).CurrentBuildingStatus, Status::WaitingToBuild);
  EXPECT_EQ(workers[2]->FollowingTarget(), &workers[0]->GetObject());
  EXPECT_EQ(WorkerAlly::NpcQueue().size(), 2u);

  // Built while still following: it leaves the chain and goes to work.
  Record(ids[0]).TryChangeBuildStatus(Status::Built);
  // The status is set to Built before the worker starts, and no WaitingForBuild call comes
  // between, so StartWork itself has to take the worker out of the queue.
  workers[0]->StartWork();
  Run(*driver, "wait 2");
  EXPECT_FALSE(workers[0]->IsFollowingPlayer());
  EXPECT_TRUE(workers[0]->StartedWork());
  // With both workers ahead of it gone, the last one is now the head and follows the player
  // directly.
  EXPECT_EQ(workers[2]->FollowingTarget(), player);
}

TEST_F(Warehouses, TheUpgradeDialogShowsCostsCapacitiesAndAtTheTopOnlyTheCapacity) {
  Built("WareHouse_1", 1);
  // Wood covers its cost of 105 while there is no stone for the 70 needed, so one dialog shows
  // both a met and an unmet cost.
  Run(*driver, "give Wood 200");
  WareHouseUpgradeDialog& dialog = *DialogManager::GetDialog<WareHouseUpgradeDialog>();
  dialog.Init("WareHouse_1", nullptr).Show();
  Run(*driver, "wait 1");
  engine::Object& root = dialog.GetObject();
  const auto text = [&](const char* path) { return root.Find(path)->Get<engine::ui::Text>(); };
  const auto shown = [&](const char* path) { return root.Find(path)->ActiveInHierarchy(); };
  EXPECT_EQ(text("Window/Bg/LevelBg/Level")->text, "LV.1");
  EXPECT_EQ(text("Window/Bg/HintBg/Hint")->text, "Now 100 · next 200");
  EXPECT_EQ(text("Window/Bg/CostHolder/Costs/Slot0/Count")->text, "105");
  EXPECT_EQ(text("Window/Bg/CostHolder/Costs/Slot1/Count")->text, "70");
  EXPECT_GT(text("Window/Bg/CostHolder/Costs/Slot0/Count")->color.g, 0.9f) << "wood is held: white";
  EXPECT_LT(text("Window/Bg/CostHolder/Costs/Slot1/Count")->color.g, 0.5f) << "stone is short: red";
  EXPECT_FALSE(shown("Window/Bg/CostHolder/Costs/Slot2"));
  // The two buttons replace each other: one cost that is short is enough to offer the
  // advertisement in place of the paid upgrade.
  EXPECT_TRUE(shown("Window/Bg/UpgradeByAdButton")) << "stone is short";
  EXPECT_FALSE(shown("Window/Bg/UpgradeButton"));

  // A label hidden for a single special item shows again for a count.
  root.Find("Window/Bg/CostHolder/Costs/Slot0/Count")->SetActive(false);
  // Exactly the cost, which counts as enough.
  Run(*driver, "give Stone 70");
  dialog.RefreshView();
  EXPECT_TRUE(shown("Window/Bg/CostHolder/Costs/Slot0/Count"));
  EXPECT_TRUE(shown("Window/Bg/UpgradeButton"));
  // The click raises the level, takes the goods, 200 - 105 = 95 wood, and updates the dialog
  // without a call to RefreshView.
  root.Find("Window/Bg/UpgradeButton")->Get<engine::ui::Button>()->OnClick();
  EXPECT_EQ(Data().ConstructionItemModelDict.Find("WareHouse_1")->CurrentLevel(), 2);
  EXPECT_EQ(Held(GoodsType::Wood), 95);
  EXPECT_EQ(text("Window/Bg/LevelBg/Level")->text, "LV.2");

  // Level 10 is the top: there is no next level to price, so costs and both buttons go and the
  // hint names the capacity alone.
  Data().ConstructionItemModelDict.Find("WareHouse_1")->RestrictionModel->UnlockedLevel = 10;
  dialog.RefreshView();
  EXPECT_EQ(text("Window/Bg/LevelBg/Level")->text, "MAX");
  EXPECT_EQ(text("Window/Bg/HintBg/Hint")->text, "4000 · highest level");
  EXPECT_FALSE(shown("Window/Bg/CostHolder/Costs"));
  EXPECT_FALSE(shown("Window/Bg/UpgradeButton"));
  EXPECT_FALSE(shown("Window/Bg/UpgradeByAdButton"));
  dialog.Dismiss();
}

TEST_F(Warehouses, AWorkerWaitsAtItsFullWarehouseWithATipUntilThereIsRoom) {
  // Goods are put in the pack by hand and the grove is emptied, so that the worker gathers nothing
  // more and the counts below stay exact.
  WareHousePresenter& house = Built("WareHouse_1", 1);
  WorkerAlly& worker = *house.Worker();
  Run(*driver, "wait 2");
  ASSERT_TRUE(worker.StartedWork());
  // Its grove spent, it brings home what it carries.
  for (engine::Object* node : house.GetObject().Find("WorkNodes")->Children())
    node->Get<Resource>()->Model()->CurrentHP = 0;
  worker.AddGoods(6);
  Record("WareHouse_1").CurrentStorage = 100;
  // Time enough to walk home, find the store full and stay there with the pack untouched.
  Run(*driver, "wait 8");
  EXPECT_EQ(worker.CurrentDestination()->Type, WorkerAlly::DestinationType::Storehouse);
  EXPECT_EQ(worker.Package()->Count(), 6);
  EXPECT_EQ(worker.Billboard()->TipAlpha(), 1.0f) << "storage full";
  // Room for 3 of the 6 goods: the store fills up again and the worker keeps waiting with the
  // other 3.
  Record("WareHouse_1").CurrentStorage = 97;
  Run(*driver, "wait 2");
  EXPECT_EQ(Record("WareHouse_1").CurrentStorage, 100);
  EXPECT_EQ(worker.Package()->Count(), 3) << "what finds no room stays in the pack";
  // Once there is room, the waiting worker delivers without being told, and the tip goes when the
  // pack is empty.
  Record("WareHouse_1").CurrentStorage = 0;
  Run(*driver, "wait 6");
  EXPECT_EQ(Record("WareHouse_1").CurrentStorage, 3);
  EXPECT_EQ(worker.Package()->Count(), 0);
  EXPECT_EQ(worker.Billboard()->TipAlpha(), 0.0f);
}

}  // namespace
