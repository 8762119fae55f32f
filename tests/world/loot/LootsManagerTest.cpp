/*
 * Runs the real game frame by frame and checks how pickups are shown, pulled in, credited and
 * pooled, and when a stone box flag outlives a restart. Pickups are dropped through LootsManager
 * at a distance chosen to lie inside or outside the magnet's reach, and game time moves on only
 * when the driver is told to run. The outcome is read from the manager's lists, the active objects
 * under LootsContainer and the goods count in the package. Showing and crediting are separate:
 * CreateLootAndCollect leaves the package alone, while lying pickups add to it on arrival.
 */
#include <algorithm>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/LootModel.h"
#include "engine/scene/Object.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/package/PackageManager.h"
#include "world/loot/LootPresenter.h"
#include "world/loot/LootsContainer.h"
#include "world/loot/LootsManager.h"

namespace {

using G = GoodsType;

// The real game, with the player standing at home, past the quest that lays out the nine logs.
class Loots : public DriverFixture {
 protected:
  Loots() : driver(MakeDriver(1, kTutorialQuestCount + 1)) { Run(*driver, "wait 2.5"); }

  // Looked up afresh on each call, so a test that replaces the driver does not keep a reference
  // into the previous game.
  LootsManager& Manager() { return GameCenter::Instance()->GetLootsManager(); }
  LootsContainer& Container() { return *Containers::Instance()->GetLootsContainer(); }
  PlayerPresenter& Player() { return *CurrentPlayer(); }
  PackageManager& Package() { return GameCenter::Instance()->GetPackageManager(); }
  // Offsets along the world's x axis, so opposite signs put two drops on opposite sides of the
  // player.
  engine::Vec3 Beside(float metres) { return Player().GetObject().Position() + engine::Vec3{metres, 0, 0}; }
  // Converts at 60 frames to the second. The added 0.5 rounds to the nearest frame, so 0.9 s gives
  // 54 frames even if the product lands a hair below 54.
  void Wait(double seconds) { driver->RunFrames(static_cast<int64_t>(seconds * 60 + 0.5)); }
  // Pooled pickups must not count, hence the ActiveSelf test; children without a LootPresenter are
  // skipped.
  size_t Active(G type) {
    size_t count = 0;
    for (engine::Object* child : Container().GetObject().Children())
      if (auto* pickup = child->Get<LootPresenter>();
          pickup && pickup->GoodsType == type && child->ActiveSelf())
        ++count;
    return count;
  }

  // Owned through a pointer so that a test can end the game and start another within one test
  // body.
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(Loots, ShowPickupsJumpOutAndTheCallbackRunsAsTheySetOffOneSecondLater) {
  struct Case {
    int value;
    int maxCount;
    size_t shown;
  };
  // The number shown is the smaller of value and maxCount: 7 of 10 shows 7, 250 shows 10. A value
  // of 0 shows none but must still report back.
  for (const Case c : {Case{7, 10, 7}, Case{250, 10, 10}, Case{0, 10, 0}}) {
    int calls = 0;
    Manager().CreateLootAndCollect(G::Wood, Beside(4), c.value, c.maxCount, &Player().GetObject(),
                                   [&] { ++calls; });
    EXPECT_EQ(Active(G::Wood), c.shown) << c.value;
    // 0.9 s and then 1.1 s bracket the one-second delay. With nothing to show, the callback has
    // already run at the first check, and the second check proves it does not run again.
    Wait(0.9);
    EXPECT_EQ(calls, c.value > 0 ? 0 : 1) << c.value;
    EXPECT_EQ(Manager().FlyToTargetDict().size(), 0u) << c.value;
    Wait(0.2);
    EXPECT_EQ(calls, 1) << c.value;
    EXPECT_EQ(Manager().FlyToTargetDict().size(), c.shown) << c.value;
    // They arrive and go back to their pool, crediting nothing themselves.
    Wait(1);
    EXPECT_EQ(Active(G::Wood), 0u) << c.value;
    EXPECT_TRUE(Manager().FlyToTargetDict().empty()) << c.value;
    EXPECT_EQ(Package().CountForGoodsType(G::Wood), 0) << c.value;
  }
}

// The far pickup lies alone first, so the unchanged count can only be its own doing. The near one
// at 1.9 m is then credited with its 5 coins, and the single entry left in AllLoots is the far
// one.
TEST_F(Loots, TheMagnetTakesLyingPickupsWithinTwoMetresAndCreditsThemOnArrival) {
  LootPresenter* far = Manager().CreateSingleLoot(Beside(2.1f), G::Coin, 5, true);
  ASSERT_NE(far, nullptr);
  Wait(0.5);
  EXPECT_TRUE(far->GetObject().ActiveSelf());
  EXPECT_EQ(Package().CountForGoodsType(G::Coin), 0);

  Manager().CreateSingleLoot(Beside(-1.9f), G::Coin, 5, true);
  Wait(0.5);
  EXPECT_EQ(Package().CountForGoodsType(G::Coin), 5);
  EXPECT_EQ(Manager().AllLoots().size(), 1u);
}

TEST_F(Loots, AClearedAreaPullsItsPickupsInOnceAndAReusedPickupIsNotDraggedLater) {
  // The row means three pickups worth 2 coins each, so one area yields 6. Both drops lie 12 m
  // away, out of the magnet's reach, so only clearing the area can bring them in.
  std::vector<LootModel> table = {{G::Coin, 3, 2, 0}};
  Manager().CreateLoot(Beside(12), &table, "Camp_1");
  Manager().CreateLoot(Beside(-12), &table, "Camp_2");
  Manager().ClearLootsForArea("Camp_1");
  Manager().ClearLootsForArea("Camp_1");
  // Three and not six: the second call must not queue the same pickups again. Camp_2 adds nothing,
  // as its coins belong to another area.
  EXPECT_EQ(Manager().NeedInhalationList().size(), 3u);
  Wait(1.5);
  EXPECT_EQ(Package().CountForGoodsType(G::Coin), 6);
  EXPECT_TRUE(Manager().NeedInhalationList().empty());

  // The pooled pickups come back as new lying ones that stay where they are put.
  LootPresenter* reused = Manager().CreateSingleLoot(Beside(8), G::Coin, 1, true);
  // At 8 m the magnet leaves it alone, so any movement would come from pull state left over from
  // its earlier use.
  const engine::Vec3 at = reused->GetObject().Position();
  Wait(0.5);
  EXPECT_EQ(reused->GetObject().Position(), at);
  EXPECT_EQ(Package().CountForGoodsType(G::Coin), 6);
}

TEST_F(Loots, ReturningAPickupTakesItOutOfEveryListAndTwiceIsOnce) {
  LootPresenter* pickup = Manager().CreateSingleLoot(Beside(9), G::Stone, 1, true);
  ASSERT_NE(pickup, nullptr);
  Manager().ClearLootsForArea("");
  // By now the pickup is also lying and waiting to be pulled in, so one return has to clean up
  // three collections.
  Manager().AddToFlyDict(*pickup);
  Manager().ReturnLoot(*pickup);
  Manager().ReturnLoot(*pickup);
  EXPECT_TRUE(Manager().AllLoots().empty());
  EXPECT_TRUE(Manager().NeedInhalationList().empty());
  EXPECT_TRUE(Manager().FlyToTargetDict().empty());
  EXPECT_EQ(Container().PoolCount(G::Stone), 1u);
  // Pooled twice, the same presenter would be handed out to two callers. The first request gets
  // the returned pickup and the next must get a different one.
  EXPECT_EQ(Manager().CreateSingleLoot(Beside(9), G::Stone, 1, true), pickup);
  EXPECT_NE(Manager().CreateSingleLoot(Beside(9), G::Stone, 1, true), pickup);
}

TEST_F(Loots, LootTableRowsAfterAVialRowDropOnlyWithItsChanceUntilACoinRow) {
  // A vial chance of 0 also suppresses the 3 wood after it. The coin row ends that group, so its 2
  // coins and the last row's single wood drop regardless.
  const std::vector<LootModel> table = {
      {G::Vial, 1, 0, 0.0f}, {G::Wood, 3, 1, 0}, {G::Coin, 2, 1, 0}, {G::Wood, 1, 1, 0}};
  Manager().CreateLoot(Beside(10), &table, "Camp_1");
  EXPECT_EQ(Active(G::Vial), 0u);
  EXPECT_EQ(Active(G::Wood), 1u);
  EXPECT_EQ(Active(G::Coin), 2u);
  const std::vector<LootModel> sure = {{G::Vial, 1, 0, 1.0f}, {G::Wood, 3, 1, 0}};
  Manager().CreateLoot(Beside(-10), &sure, "Camp_1");
  EXPECT_EQ(Active(G::Vial), 1u);
  // Counts add up over both drops, as nothing has been collected: 1 wood from the first table plus
  // 3 from the second.
  EXPECT_EQ(Active(G::Wood), 4u);
}

TEST_F(Loots, EveryGoodsButMeatHasAPickupAndMeatHasNone) {
  for (const auto type :
       {G::Coin, G::Wood, G::Stone, G::Vial, G::GoldWood, G::GoldStone, G::Plank, G::Rock,
        G::BluePrintWarriorCons, G::BluePrintStoneFactory, G::WeaponLv3Stone, G::RockNoOutLine,
        G::AttackSculptureDebris, G::TreeSculptureDebris, G::MovementSpeedSculptureDebris,
        G::AttackSculptureDebris1, G::TreeSculptureDebris4, G::MovementSpeedSculptureDebris5}) {
    LootPresenter* pickup = Manager().CreateSingleLootNoRotate(Beside(30), type, 0, false);
    ASSERT_NE(pickup, nullptr) << GoodsTypeName(type);
    EXPECT_NE(pickup->Model(), nullptr) << GoodsTypeName(type);
  }
  EXPECT_EQ(Manager().CreateSingleLoot(Beside(30), G::Meat, 1, true), nullptr);
}

TEST_F(Loots, AStoneBoxFlagIsKeptOnlyOnceSaved) {
  EXPECT_FALSE(Manager().IsStoneBoxOpened("StoneBox_1"));
  Manager().SetStoneBoxOpened("StoneBox_1");
  EXPECT_TRUE(Manager().IsStoneBoxOpened("StoneBox_1"));
  Run(*driver, "kill");
  // Destroys the old game before the next is built. A plain assignment would call MakeDriver while
  // the old one was still alive.
  driver.reset();
  driver = MakeDriver();
  Run(*driver, "wait 2.5");
  EXPECT_FALSE(Manager().IsStoneBoxOpened("StoneBox_1"));
  Manager().SetStoneBoxOpened("StoneBox_1");
  // Going to the background is the one step that differs from the first round, and it is what lets
  // the flag survive the kill.
  Run(*driver, "background 1");
  Run(*driver, "kill");
  driver.reset();
  driver = MakeDriver();
  Run(*driver, "wait 2.5");
  EXPECT_TRUE(Manager().IsStoneBoxOpened("StoneBox_1"));
}

}  // namespace
