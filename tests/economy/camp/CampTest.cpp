/*
 * Tests closed camps, their waves, doors and reward boxes, and what the camp managers save. The
 * Camps fixture lays a flat ground under the first camp's yard and creates bare camps at the
 * island's sites; a test walks the player in, kills enemies as they come and then reads the
 * presenter and the manager. Doors and boxes are built by hand and driven by direct calls. The
 * save tests run two contexts in turn over one preference store, which stands for closing and
 * starting the game again.
 */
#include <gtest/gtest.h>

#include "combat/EnemyFixture.h"
#include "economy/camp/Box.h"
#include "economy/camp/CampLevelView.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampPresenter.h"
#include "economy/camp/DoorPresenter.h"
#include "economy/camp/OpenCampManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "foundation/NotificationCenter.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/quest/QuestsManager.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "support/StoredDevice.h"
#include "world/island/IslandEnemyLocations.h"
#include "world/island/IslandLayout.h"

namespace {

using testing_support::EnemyFixture;
using testing_support::WithStore;

// The real island's camps over a flat test ground; the player stands where a case puts it.
class Camps : public EnemyFixture {
 protected:
  Camps() {
    GameCenter::Instance()->GetQuestsManager().earlyAccessFinished = true;
    // Ground under the first camp's yard, where the island has it.
    const IslandSite& site = IslandLayout::Instance().Site("Camp_1_1");
    const engine::Vec3 yard = IslandEnemyLocations::CampYardCenter(site, IslandLayout::Instance());
    engine::Object& ground = ctx.GetWorld().Create("CampGround");
    ground.SetLayer(ctx.GetWorld().LayerIndex(GameConstant::Layer::GROUND));
    // The box is one metre high, so half a metre down puts its top level with the yard.
    ground.SetPosition(yard - engine::Vec3(0, 0.5f, 0));
    ground.Add<engine::BoxCollider>().SetSize({40, 1, 40});
  }

  CampPresenter& MakeCamp(const std::string& id) {
    engine::Object& object = ctx.GetWorld().Create(id);
    const IslandSite& site = IslandLayout::Instance().Site(id);
    const engine::Vec3 yard = IslandEnemyLocations::CampYardCenter(site, IslandLayout::Instance());
    std::vector<engine::Handle<engine::Object>> caves;
    for (int i = 0; i < 3; ++i) {
      engine::Object& cave = object.CreateChild("Cave" + std::to_string(i));
      // Three caves side by side at x offsets of -3, 0 and 3, four metres from the yard's centre.
      cave.SetPosition(yard + engine::Vec3(-3.f + 3.f * static_cast<float>(i), 0.5f, 4));
      caves.emplace_back(&cave);
    }
    auto& camp = object.Add<CampPresenter>();
    camp.campID = id;
    camp.caves = caves;
    // The camp's first frame runs here, so its id and caves have to be set before it.
    Step();
    return camp;
  }
  // Into the middle of the camp's yard.
  void WalkIn(const std::string& id) {
    const IslandSite& site = IslandLayout::Instance().Site(id);
    Player().Teleport(IslandEnemyLocations::CampYardCenter(site, IslandLayout::Instance()));
    Step();
    Step();
  }
  // Kills every enemy of the area, as they come, for that many seconds.
  void FightFor(const std::string& id, float seconds) {
    for (float t = 0; t < seconds; t += 0.5f) {
      // The area is looked up anew in each round, as it may be missing. Its enemies are walked in
      // a copy of the list, because a kill may change the list itself.
      if (EnemyArea* area = manager->GetEnemyArea(id))
        for (Enemy* enemy : std::vector<Enemy*>(area->Enemies()))
          if (enemy->IsAlive()) Kill(*enemy);
      Run(0.5f);
    }
  }
  CampManager& Manager() { return GameCenter::Instance()->GetCampManager(); }
  int Goods(GoodsType type) { return GameCenter::Instance()->GetPackageManager().CountForGoodsType(type); }
};

TEST_F(Camps, EveryCampOfTheIslandHasItsAreaAndEveryLevelAtLeastOneWave) {
  for (const char* id : {"Camp_1_1", "Camp_1_2", "Camp_1_3"}) {
    ASSERT_NE(manager->GetEnemyArea(id), nullptr) << id;
    for (int level = 1; level <= 3; ++level) {
      const CampSo* record = SOCenter::Instance().CampSoCenter().GetCampSo(CampManager::LevelKey(id, level));
      ASSERT_NE(record, nullptr) << id << " " << level;
      EXPECT_EQ(record->Level(), level);
      // A level may get its enemies from either list; with both empty it would have nobody to
      // fight.
      EXPECT_FALSE(record->GenerateConfigs.empty() && record->AssignEnemyGenerateConfig.empty()) << id;
    }
  }
  const CampSo* tutorial = SOCenter::Instance().CampSoCenter().GetCampSo("Camp_1_2_0");
  ASSERT_NE(tutorial, nullptr);
  EXPECT_FALSE(tutorial->CompleteLoots.Contains(GoodsType::Coin)) << "tutorial coins are never paid";
  for (const auto& [id, record] : SOCenter::Instance().OpenCampSoCenter().OpenCampInfoSoDict) {
    const EnemyArea* area = manager->GetEnemyArea(id);
    ASSERT_NE(area, nullptr) << id;
    EXPECT_FALSE(record.SpecialLoots.Empty()) << id;
    // The index picks one of the area's spawn places, so it must be less than their number.
    for (const auto& [index, enemy] : record.SingleEnemyConfigs)
      EXPECT_LT(index, static_cast<int>(area->enemyLocationInfos().size())) << id;
  }
}

TEST_F(Camps, AClearedLevelPaysItsGoodsAtOnceHoldsItsCoinsAndWaitsForTheGate) {
  CampPresenter& camp = MakeCamp("Camp_1_1");
  ASSERT_NE(camp.CurCampSo(), nullptr);
  EXPECT_LT(camp.ClearProgress(), 1e-6f) << "the count over a total not yet known";
  WalkIn("Camp_1_1");
  EXPECT_TRUE(camp.NeedGenEnemy);
  EXPECT_EQ(camp.CurLevelTotalCount(), 6);
  // Twenty seconds in half-second rounds, enough for the six enemies of the level to come and
  // fall.
  FightFor("Camp_1_1", 20);
  EXPECT_EQ(Manager().ClearLevel("Camp_1_1"), 1);
  ASSERT_NE(camp.CurCampSo(), nullptr);
  // The presenter has moved on to level 2 as soon as level 1 is cleared, yet starts no waves for
  // it while NeedGenEnemy is false.
  EXPECT_EQ(camp.CurCampSo()->CampLevel, "2");
  EXPECT_FALSE(camp.NeedGenEnemy);
  EXPECT_EQ(Goods(GoodsType::Wood), 40) << "the level's goods but its coins, which the result dialog pays";
  EXPECT_EQ(*Manager().AllCampRefreshTimeDict.Find("Camp_1_1"), CampManager::REFRESH_NEVER);
  // Dying now, in a camp just cleared, resumes nothing: no waves were paused.
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::PlayerDeath);
  camp.ContinueGenEnemy();
  EXPECT_FALSE(camp.NeedGenEnemy);
}

TEST_F(Camps, AKillThatEmptiesTheCampWhileWavesAreToComeIsNotJudged) {
  CampPresenter& camp = MakeCamp("Camp_1_1");
  WalkIn("Camp_1_1");
  // A single round: it kills whoever is there at that moment and lets half a second pass.
  FightFor("Camp_1_1", 0.5f);  // the guards and the first of the waves
  EXPECT_GT(camp.TotalNeedGenEnemyCount, 0);
  // Enemies still to come keep the level open, so an empty yard between two waves does not count
  // as cleared.
  EXPECT_EQ(Manager().ClearLevel("Camp_1_1"), 0);
  // Walking out mid-fight stops the waves and opens the way.
  Player().Teleport({0, 0, 0});
  Run(0.1f);
  EXPECT_FALSE(camp.NeedGenEnemy);
  // The enemies already out are removed together with the waves, so none is left behind without
  // its fight.
  EXPECT_TRUE(manager->GetEnemyArea("Camp_1_1")->Enemies().empty());
}

TEST_F(Camps, TheWeightedPickFavoursTheHeavierRecordAsItsScoresSay) {
  // Weights 50 and 25 of 75: the first scores 50..74, the second 25..74, a tie goes first.
  CampPresenter& camp = MakeCamp("Camp_1_1");
  CampSo pool;
  pool.CampID = "Camp_1_1";
  pool.CampLevel = "1";
  pool.NormalEnemyConfigs = {{"Goblin", 1, 0.5f}, {"Orc", 1, 0.25f}};
  pool.GenerateConfigs = {{0, 100, 1, 1}};
  // Set before the player walks in, because entering is what starts the waves and sums the
  // weights.
  camp.SetCampSoInfo(&pool, false);
  WalkIn("Camp_1_1");  // the waves start and the weights are summed
  int first = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) first += camp.GetEnemyRandom()->CreatureID == "Goblin";
  // The second record scores below 50 half of the time and then loses: 0.5. Otherwise both lie
  // evenly in 50..74, and the first wins or ties in 26 of 50 cases: 0.5 x 0.52 = 0.26. Together
  // 0.76, not the 0.67 that weights of 50 to 25 suggest. Over 4000 draws the standard error is
  // about 0.007, so 0.03 leaves wide room for chance.
  EXPECT_NEAR(static_cast<float>(first) / draws, 0.76f, 0.03f);
}

TEST_F(Camps, ADoorMovesItsColliderSixMetresUpToCloseAndBackToOpen) {
  engine::Object& door = ctx.GetWorld().Create("Door");
  engine::Object& block = door.CreateChild("Block");
  auto& collider = block.Add<engine::BoxCollider>();
  auto& presenter = door.Add<DoorPresenter>();
  presenter.doorCollider = &collider;
  // Called by hand once the collider is assigned, as the door starts open and has to switch that
  // collider off.
  presenter.OnCreate();
  EXPECT_TRUE(presenter.IsOpen());
  EXPECT_FALSE(collider.Enabled());
  presenter.CloseDoor(false);
  EXPECT_FALSE(presenter.IsOpen());
  // The child that carries the collider is what moves: from 0 up to 6 when shut, and back to 0
  // when opened.
  EXPECT_FLOAT_EQ(block.Position().y, 6);
  EXPECT_TRUE(collider.Enabled());
  // A second close must not add another six metres, which the height of 0 after opening confirms.
  presenter.CloseDoor(true);  // already shut: nothing
  presenter.OpenDoor();
  EXPECT_FLOAT_EQ(block.Position().y, 0);
  EXPECT_FALSE(collider.Enabled());
}

TEST_F(Camps, ALockedBoxIgnoresTheTouchAnUnlockedOneOpensOnceAndLockingShutsItAgain) {
  engine::Object& object = ctx.GetWorld().Create("Box");
  auto& trigger = object.Add<engine::BoxCollider>();
  trigger.SetTrigger(true);
  auto& box = object.Add<Box>();
  box.trigger = &trigger;
  engine::Object& lock = object.CreateChild("Lock");
  box.lockObj = &lock;
  int opened = 0;
  box.OnOpened = [&] {
    ++opened;
    EXPECT_TRUE(box.IsOpened());
  };
  box.Lock();
  // The touch is delivered by a direct call, so the test depends neither on physics nor on where
  // the player stands.
  box.OnTriggerEnter(Player().GetObject());
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(lock.ActiveSelf());
  box.UnLock();
  EXPECT_FALSE(lock.ActiveSelf());
  box.OnTriggerEnter(Player().GetObject());
  // The second touch finds the box already open and must not pay again.
  box.OnTriggerEnter(Player().GetObject());
  EXPECT_EQ(opened, 1);
  // Locking also clears the opened state, which lets the same box be used for a later reward.
  box.Lock();
  EXPECT_FALSE(box.IsOpened());
  EXPECT_TRUE(lock.ActiveSelf());
}

TEST(CampLevelView, TheEnemyRowIsCentredInItsWidthAndSingleItemsShowNoCount) {
  EXPECT_EQ(CampLevelView::EnemyRowMargin(2), 206);
  // Six enemies fill the row, and a seventh must not turn the margin negative.
  EXPECT_EQ(CampLevelView::EnemyRowMargin(6), 0);
  EXPECT_EQ(CampLevelView::EnemyRowMargin(7), 0);
  struct Case {
    GoodsType goods;
    int amount;
    bool counted;
  };
  // Wood and coins show their count even for one, while a single plank shows none; from two on the
  // plank is counted too.
  for (const Case& c : {Case{GoodsType::Plank, 1, false}, Case{GoodsType::Wood, 1, true},
                        Case{GoodsType::Coin, 1, true}, Case{GoodsType::Plank, 2, true}})
    EXPECT_EQ(CampLevelView::ShowsCount(c.goods, c.amount), c.counted) << GoodsTypeName(c.goods);
}

TEST(CampSaves, ClearLevelsSurviveARelaunchAndAConqueredCampIsNeverRegistered) {
  // Declared outside both contexts, so the stored texts outlive the first one.
  platform::MemoryPreferenceStore store;
  store.SetString(CampManager::Keys::CAMP_ID_TO_LEVEL, "{not json");
  {
    engine::Context ctx(WithStore(store), {});
    GameConstant::RegisterLayers(ctx.GetWorld());
    CampManager& camps = GameCenter::Instance()->GetCampManager();
    // The second argument is what comes back when nothing is saved; -9 is no real level, so
    // getting it proves that the fallback was used.
    EXPECT_EQ(camps.ClearLevel("Camp_1_1", -9), -9) << "unreadable counts as nothing saved";
    camps.Save();
    // Saving with nothing cleared leaves the old text alone, even one that could not be read.
    EXPECT_EQ(store.GetString(CampManager::Keys::CAMP_ID_TO_LEVEL), "{not json")
        << "an empty map writes nothing";
    GameHelper::SetPlayerPrefForString(CampManager::Keys::CAMP_ID_TO_LEVEL, R"({"Camp_1_1":3,"Camp_1_3":1})");
  }
  engine::Context ctx(WithStore(store), {});
  GameConstant::RegisterLayers(ctx.GetWorld());
  CampManager& camps = GameCenter::Instance()->GetCampManager();
  // Level 3 is the last, so having cleared it makes the camp conquered. In the other camp a saved
  // 1 covers the reward of level 1 and not that of level 2.
  EXPECT_TRUE(camps.IsConquered("Camp_1_1"));
  EXPECT_TRUE(camps.IsGetRewardForCamp("Camp_1_3", 1));
  EXPECT_FALSE(camps.IsGetRewardForCamp("Camp_1_3", 2));
  engine::Object& object = ctx.GetWorld().Create("Camp_1_1");
  auto& camp = object.Add<CampPresenter>();
  // The id is set before the first frame, in which a camp not yet conquered would register itself.
  camp.campID = "Camp_1_1";
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(camps.GetCamp("Camp_1_1"), nullptr);
  EXPECT_TRUE(camp.IsUnlock());
  EXPECT_EQ(GameCenter::Instance()->GetCreatureManager().GetEnemyArea("Camp_1_1"), nullptr);
}

TEST(OpenCampSaves, FlagsSurviveARelaunchAndUnknownOrUnreadableEntriesFallBackToDefaults) {
  platform::MemoryPreferenceStore store;
  store.SetString(OpenCampManager::Keys::OPEN_CAMP_STATE_SAVED_KEY,
                  R"({"OpenCamp_0_1":{"have_special_loots":false,"is_cleared":true},"Gone":{}})");
  {
    engine::Context ctx(WithStore(store), {});
    GameConstant::RegisterLayers(ctx.GetWorld());
    OpenCampManager& camps = GameCenter::Instance()->GetOpenCampManager();
    // The saved flag says that the special loot is still there, so false reads as opened.
    EXPECT_TRUE(camps.IsSpecialLootOpened("OpenCamp_0_1"));
    EXPECT_TRUE(camps.IsBoxWaiting("OpenCamp_0_1"));
    EXPECT_FALSE(camps.IsSpecialLootOpened("OpenCamp_0_0"));
    EXPECT_EQ(camps.GetModel("Gone"), nullptr);
    // Changed in the model and then saved, to show below that a flag set at run time reaches the
    // store.
    camps.GetModel("OpenCamp_0_0")->Flags().HaveSpecialLoots = false;
    camps.Save();
  }
  const nlohmann::json saved =
      nlohmann::json::parse(store.GetString(OpenCampManager::Keys::OPEN_CAMP_STATE_SAVED_KEY));
  EXPECT_FALSE(saved.contains("Gone"));
  EXPECT_EQ(saved["OpenCamp_0_0"]["have_special_loots"], false);
  // A camp that was neither in the old text nor touched is written too, with its default flags.
  EXPECT_EQ(saved["OpenCamp_0_2"]["is_cleared"], false);
  store.SetString(OpenCampManager::Keys::OPEN_CAMP_STATE_SAVED_KEY, "[broken");
  engine::Context ctx(WithStore(store), {});
  GameConstant::RegisterLayers(ctx.GetWorld());
  // This camp was saved as opened above; with the text broken that is lost and the default, not
  // opened, applies again.
  EXPECT_FALSE(GameCenter::Instance()->GetOpenCampManager().IsSpecialLootOpened("OpenCamp_0_0"));
}

}  // namespace
