/*
 * Chops streamed trees in the running game and follows the wood from blow to credit. The fixture
 * streams one tree in beside the player; Hit lowers its HP, hides blocks and releases wood, which
 * reaches the player's package or the worker's IGoodsCarrier about a second later. Tests therefore
 * run frames between a blow and the check of what it earned. Streaming goes through OnEnterView
 * and OnExitView, with FindShown giving the Resource for an instance id.
 */
#include <cstdlib>
#include <map>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/BuildingInfoModel.h"
#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "shell/package/PackageManager.h"
#include "world/loot/LootsManager.h"
#include "world/resource/IGoodsCarrier.h"
#include "world/resource/Resource.h"
#include "world/resource/ResourceManager.h"
#include "world/resource/ResourceModel.h"
#include "world/terrain/TerrainManager.h"

namespace {

using G = GoodsType;

// A worker's carrying, as the warehouse's workers keep it.
class Carrier : public engine::Component, public IGoodsCarrier {
 public:
  // Sums over deliveries; a type not seen before starts at 0.
  void AddGoods(GoodsType type, int num) override { carried[type] += num; }
  std::map<GoodsType, int> carried;
};

// The real game with one streamed tree beside the player at the start.
class Chop : public DriverFixture {
 protected:
  Chop() : driver(MakeDriver()) {
    Run(*driver, "wait 2.5");
    BuildingInfoModel entry;
    entry.InstanceID = "Test_Tree";
    entry.MetaID = "Tree_1";
    entry.LoadingType = DynamicLoadingType::Resource;
    entry.LocationInfo.Position = {1.8f, 0, -7.2f};
    Resources().OnEnterView(entry);
    // FindShown gives null for an id that is not in view, so tests assert on the pointer before
    // they use it.
    tree = Resources().FindShown("Test_Tree");
  }

  ResourceManager& Resources() { return GameCenter::Instance()->GetTerrainManager().GetResourceManager(); }
  engine::Object& PlayerObject() { return CurrentPlayer()->GetObject(); }
  int Wood() { return GameCenter::Instance()->GetPackageManager().CountForGoodsType(G::Wood); }
  // Blocks are switched off rather than removed, so the active ones are counted. Reads the tree
  // member, which must point at the Resource currently in view.
  int BlocksShown() {
    int shown = 0;
    for (const auto& block : tree->blocks) shown += block->ActiveSelf() ? 1 : 0;
    return shown;
  }
  // A floating number with that text is on screen.
  bool TipShows(const std::string& text) {
    const nlohmann::json ui = Run(*driver, "ui");
    // The whole text must match, so "+2" is not found in "+20".
    for (const auto& widget : ui["widgets"])
      if (widget["text"] == text) return true;
    return false;
  }
  // Pictures for looking at, when a folder is named.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("BRISKTOR_SHOTS"))
      Run(*driver, "shot " + std::string(folder) + "/" + name);
  }

  std::unique_ptr<drive::Driver> driver;
  // Not owned: it refers to a Resource in the driver's game and has to be looked up again once the
  // tree has left the view.
  Resource* tree = nullptr;
};

TEST_F(Chop, EachBlowTakesABlockAndTheWoodFliesToThePlayerAndIsCredited) {
  ASSERT_NE(tree, nullptr);
  // A node can come up gold by chance, with other goods and stock. Forcing it normal and running
  // Init again on the same model makes the wood counts below fixed.
  tree->Model()->IsGold = false;
  tree->Init(*tree->Model());
  Shot("chop_0.png");
  // An axe of level 1 at player level 1 deals 3 of the tree's 12 HP: 2 of its 8 wood each time.
  const int expected[] = {2, 4, 6, 8};
  for (int blow = 0; blow < 4; ++blow) {
    tree->Hit(&PlayerObject(), 1, 1);
    // The tree has four blocks and each blow takes a quarter of its HP, so 3, 2, 1 and 0 remain.
    EXPECT_EQ(BlocksShown(), 3 - blow) << blow;
    // 20 frames are a third of a second, so only earlier blows have been credited. The next 41
    // bring it to 61, just past the one-second delay: the wood is credited while its pickups are
    // still in the air.
    driver->RunFrames(20);
    if (blow == 1) Shot("chop_pickups.png");
    EXPECT_EQ(Wood(), blow == 0 ? 0 : expected[blow - 1]) << "credited before the pickups set off";
    driver->RunFrames(41);
    if (blow == 1) Shot("chop_flying.png");
    EXPECT_EQ(Wood(), expected[blow]) << blow;
    EXPECT_TRUE(TipShows("+2")) << blow;
    EXPECT_FALSE(GameCenter::Instance()->GetLootsManager().FlyToTargetDict().empty()) << blow;
  }
  Shot("chop_felled.png");
  EXPECT_FALSE(tree->IsAlive());
  // A blow on a felled tree must release nothing; 70 frames would be enough for any wood to be
  // credited.
  tree->Hit(&PlayerObject(), 1, 1);
  driver->RunFrames(70);
  EXPECT_EQ(Wood(), 8);
}

TEST_F(Chop, AFallenTreeGrowsBackAfterItsIntervalAndAStreamedInOneIsNoWallWhileFallen) {
  ASSERT_NE(tree, nullptr);
  // Four blows of 3 fell a tree of 12 HP; the limit of six keeps the loop finite if damage stops
  // landing.
  for (int blow = 0; blow < 6 && tree->IsAlive(); ++blow) tree->Hit(&PlayerObject(), 1, 1);
  ASSERT_FALSE(tree->IsAlive());
  BuildingInfoModel entry;
  entry.InstanceID = "Test_Tree";
  entry.MetaID = "Tree_1";
  // Leaving and entering the view must not revive the tree: its fallen state and the time it fell
  // are kept while it is out of view.
  Resources().OnExitView(entry);
  EXPECT_EQ(Resources().FindShown("Test_Tree"), nullptr);
  Resources().OnEnterView(entry);
  Resource* again = Resources().FindShown("Test_Tree");
  ASSERT_NE(again, nullptr);
  // BlocksShown reads this member, so it has to follow the newly streamed Resource.
  tree = again;
  EXPECT_FALSE(again->IsAlive());
  EXPECT_EQ(BlocksShown(), 0);
  // Tree_1 grows back 30 s after it fell.
  Run(*driver, "wait 29");
  EXPECT_FALSE(again->IsAlive());
  Run(*driver, "wait 2");
  EXPECT_TRUE(again->IsAlive());
  EXPECT_FLOAT_EQ(again->Model()->CurrentHP, 12);
  EXPECT_EQ(BlocksShown(), 4);
}

TEST_F(Chop, AWorkersBlowsGoToWhatItCarriesAtATwentiethOfThePlayersStrength) {
  ASSERT_NE(tree, nullptr);
  engine::Object& worker = engine::Context::Current().GetWorld().Create("Worker");
  worker.SetTag("Ally");
  worker.SetPosition({2.5f, 0, -7.2f});
  Carrier& carrier = worker.Add<Carrier>();
  // 3 x 0.05 of 12 HP a blow: twenty blows take a share of 0.25, two of its 8 wood.
  for (int blow = 0; blow < 20; ++blow) tree->Hit(&worker, 1, 1);
  // One blow is worth only 0.1 wood, so at most two of the twenty release any; the fractions must
  // add up across blows instead of being rounded away.
  EXPECT_NEAR(tree->Model()->CurrentHP, 9, 1e-3);
  driver->RunFrames(70);
  EXPECT_EQ(carrier.carried[G::Wood], 2);
  EXPECT_EQ(Wood(), 0) << "nothing for the player";
  // A worker gone before its wood sets off gets nothing, and nothing breaks.
  tree->Hit(&worker, 1, 1);
  worker.Destroy();
  driver->RunFrames(70);
}

// Tool level 1 against Tree_3 does nothing at all, while level 2, one below the node, already
// takes 4 HP. The node has its own instance id because FindShown looks nodes up by it.
TEST_F(Chop, AToolTwoLevelsBelowTheNodeLeavesItWhole) {
  BuildingInfoModel entry;
  entry.InstanceID = "Test_Tree_3";
  entry.MetaID = "Tree_3";
  entry.LocationInfo.Position = {-1.8f, 0, -7.2f};
  Resources().OnEnterView(entry);
  Resource* big = Resources().FindShown("Test_Tree_3");
  ASSERT_NE(big, nullptr);
  const float full = big->Model()->CurrentHP;
  big->Hit(&PlayerObject(), 1, 1);
  EXPECT_EQ(big->Model()->CurrentHP, full);
  big->Hit(&PlayerObject(), 2, 1);
  EXPECT_FLOAT_EQ(big->Model()->CurrentHP, full - 4);
}

}  // namespace
