/*
 * Runs the island's constructions as scene objects, without the rest of the island, and checks
 * that what is shown and what is paid follow the construction's status. Contact is reported by
 * direct calls in place of a walking player; while it lasts, frames move goods from the package
 * into the construction in batches. Reveals go through the manager, which shares its item models
 * with the scene objects, so a test can act on one side and read the other. Payment needs the
 * reveal first, then contact, then frames.
 */
#include <gtest/gtest.h>

#include "data/ConstructionItemModel.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/data/SOCenter.h"
#include "shell/package/PackageManager.h"
#include "world/construction/BridgePresenter.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"

namespace {

using G = GoodsType;
using Status = ConstructionItemModel::ConsStatus;

// The island's constructions on their own, with the player holding plenty.
class ConstructionSite : public ::testing::Test {
 protected:
  // Layers must be registered before the template is instantiated, because its objects refer to
  // them. One frame then runs before any test asks for a construction.
  ConstructionSite() {
    // The warehouses' groves stand on the game's own layers.
    GameConstant::RegisterLayers(ctx.GetWorld());
    ctx.GetAssets().Instantiate("Constructions");
    Frames(1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) ctx.Frame(1.0f / 60);
  }
  // Frames for about `ticks` build ticks.
  void Ticks(int ticks) { Frames(ticks * 8); }
  // The id must belong to a construction in the scene, as the pointer is dereferenced unchecked.
  Construction& At(const std::string& id) { return *manager.GetConstructionPresenter(id); }
  ConstructionItemModel& Item(const std::string& id) { return *At(id).ItemModel(); }
  int Paid(const std::string& id, G type) { return Item(id).PaidCount(type); }
  // A missing object counts as not shown, and so does an active one under an inactive parent.
  bool Shown(engine::Object* object) { return object && object->ActiveInHierarchy(); }

  engine::Context ctx{{}, {}};
  GameCenter& root = *GameCenter::Instance();
  ConstructionManager& manager = root.GetConstructionManager();
  PackageManager& package = root.GetPackageManager();
};

TEST_F(ConstructionSite, EveryConstructionRegistersAndShowsWhatItsStatusAllows) {
  // Equal sizes catch an item in the data that has no object in the scene, which the loop below
  // could not notice.
  EXPECT_EQ(manager.AllConstructions().size(),
            SOCenter::Instance().ConstructionBuildingSoCenter().ConstructionItemModelDict.Size());
  for (Construction* construction : manager.AllConstructions()) {
    SCOPED_TRACE(construction->ConsID());
    ASSERT_NE(construction->ItemModel(), nullptr);
    const Status status = construction->ItemModel()->CurrentConsStatus();
    // The pay spot shows only at level 0 and the building only once built, so a hidden
    // construction shows neither.
    EXPECT_EQ(Shown(construction->BuildTriggerTransform()), status == Status::TriggerEnabled);
    EXPECT_EQ(Shown(construction->CurConstructionObj()), status == Status::Unlocked);
  }
}

TEST_F(ConstructionSite, StandingOnTheSpotPaysInBatchesUntilTheHouseIsBuilt) {
  package.AddGoods(G::Wood, 100);
  ASSERT_TRUE(manager.TryChangeDisplayEnable("WorkerHouse"));
  Construction& house = At("WorkerHouse");
  EXPECT_TRUE(Shown(house.BuildTriggerTransform()));

  // The worker house has Wood as its first price entry, so this count is the whole Wood cost.
  const int cost = Item("WorkerHouse").BuildPrice()->begin()->second;
  house.ReportBuildContact(true);
  Ticks(1);
  const int early = Paid("WorkerHouse", G::Wood);
  EXPECT_GT(early, 0);
  // After one tick the payment must be under way but not finished; otherwise leaving halfway could
  // not be tested below.
  EXPECT_LT(early, cost);
  // Goods leave the package in the same amount as they are paid in, so none are lost or doubled
  // between the two.
  EXPECT_EQ(package.CountForGoodsType(G::Wood), 100 - early);

  // Leaving keeps what was paid; a hidden or built construction takes nothing.
  house.ReportBuildContact(false);
  Ticks(3);
  EXPECT_EQ(Paid("WorkerHouse", G::Wood), early);

  house.ReportBuildContact(true);
  Ticks(30);
  EXPECT_EQ(Item("WorkerHouse").CurrentLevel(), 1);
  // Payment resumes from the earlier sum: the total equals the cost, not the cost plus what was
  // paid before leaving.
  EXPECT_EQ(Paid("WorkerHouse", G::Wood), cost);
  EXPECT_EQ(package.CountForGoodsType(G::Wood), 100 - cost);
  EXPECT_TRUE(Shown(house.CurConstructionObj()));
  EXPECT_FALSE(Shown(house.BuildTriggerTransform()));
  house.ReportBuildContact(true);
  Ticks(3);
  EXPECT_EQ(package.CountForGoodsType(G::Wood), 100 - cost);
}

// The tutorial lays out nine wood pickups before it asks for the worker house.
TEST_F(ConstructionSite, TheNineWoodOfTheTutorialPayForTheWorkerHouse) {
  package.AddGoods(G::Wood, 9);
  manager.TryChangeDisplayEnable("WorkerHouse");
  At("WorkerHouse").ReportBuildContact(true);
  Ticks(30);
  EXPECT_EQ(Item("WorkerHouse").CurrentLevel(), 1);
  // Level 1 shows that nine were enough, and an empty package shows that all nine were needed.
  EXPECT_EQ(package.CountForGoodsType(G::Wood), 0);
}

TEST_F(ConstructionSite, ASecondEntryWithoutAnExitRunsOnePaymentSeries) {
  package.AddGoods(G::Wood, 1000);
  package.AddGoods(G::Stone, 1000);
  manager.TryChangeDisplayEnable("HunterHouse");
  manager.TryChangeDisplayEnable("WarriorHouse");
  // The hunter house is entered once and serves as the measure. The warrior house is entered
  // twice, and a second series running beside the first would put its Wood ahead of the hunter's.
  At("HunterHouse").ReportBuildContact(true);
  At("WarriorHouse").ReportBuildContact(true);
  At("WarriorHouse").ReportBuildContact(true);
  Ticks(3);
  EXPECT_EQ(Paid("WarriorHouse", G::Wood), Paid("HunterHouse", G::Wood));
  // One exit has to stop the payment even after two entries, so contacts are not counted.
  At("WarriorHouse").ReportBuildContact(false);
  const int paid = Paid("WarriorHouse", G::Wood);
  Ticks(3);
  EXPECT_EQ(Paid("WarriorHouse", G::Wood), paid);
}

TEST_F(ConstructionSite, AHiddenConstructionTakesNothing) {
  package.AddGoods(G::Wood, 100);
  // There is no reveal before this contact: the house is still at level -1, and a full package
  // must not start a payment.
  At("WorkerHouse").ReportBuildContact(true);
  Ticks(5);
  EXPECT_EQ(package.CountForGoodsType(G::Wood), 100);
}

TEST_F(ConstructionSite, ABridgeBlocksTheWayUntilBuiltAndPreviewsWhenApproached) {
  manager.TryChangeDisplayEnable("Bridge_0_1");
  Construction& bridge = At("Bridge_0_1");
  engine::Object* barrier = bridge.GetObject().Find("Barrier");
  EXPECT_TRUE(Shown(barrier));
  EXPECT_FALSE(Shown(bridge.CurConstructionObj()));
  // The preview shows the finished bridge while the player is near, yet the level stays 0 and the
  // barrier is still what blocks the way.
  bridge.ReportPreviewContact(true);
  EXPECT_TRUE(Shown(bridge.CurConstructionObj()));
  bridge.ReportPreviewContact(false);
  EXPECT_FALSE(Shown(bridge.CurConstructionObj()));

  package.AddGoods(G::Wood, 30);
  bridge.ReportBuildContact(true);
  Ticks(30);
  EXPECT_EQ(Item("Bridge_0_1").CurrentLevel(), 1);
  EXPECT_FALSE(Shown(barrier));
  EXPECT_TRUE(Shown(bridge.CurConstructionObj()));
  // Leaving the preview hides the bridge only while it is unbuilt; without that condition a built
  // bridge would vanish as the player walks off.
  bridge.ReportPreviewContact(false);
  EXPECT_TRUE(Shown(bridge.CurConstructionObj())) << "a built bridge stays";
}

}  // namespace
