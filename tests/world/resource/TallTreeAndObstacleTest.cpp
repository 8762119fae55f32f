/*
 * Plays a full game through its driver to check how tall trees and obstacles take blows, vanish
 * and come back. The tests hand a manager a made-up placement through OnEnterView, strike the
 * object that appears, then send the same placement out and in again to see what was remembered.
 * Progress is kept under the instance id, so a repeated id means the same tree or crate.
 */
#include <cstdlib>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/BuildingInfoModel.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "foundation/PlayerPrefs.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/effects/ParticleContainer.h"
#include "shell/package/PackageManager.h"
#include "world/resource/Obstacle.h"
#include "world/resource/ObstacleManager.h"
#include "world/resource/ObstacleModel.h"
#include "world/resource/TallTree.h"
#include "world/resource/TallTreeManager.h"
#include "world/terrain/TerrainManager.h"

namespace {

using G = GoodsType;

class TallTrees : public DriverFixture {
 protected:
  // The game runs for 2.5 s before a test body starts, so the helpers below ask GameCenter for
  // managers of a game already under way.
  TallTrees() : driver(MakeDriver()) { Run(*driver, "wait 2.5"); }
  TerrainManager& Terrain() { return GameCenter::Instance()->GetTerrainManager(); }
  engine::Object& PlayerObject() { return CurrentPlayer()->GetObject(); }
  int Count(G type) { return GameCenter::Instance()->GetPackageManager().CountForGoodsType(type); }
  // The position is fixed, so entries differ just by id, meta id and kind, and a test can build
  // the entry for the same object anew at each call.
  static BuildingInfoModel Entry(const char* id, const char* meta, DynamicLoadingType type) {
    BuildingInfoModel entry;
    entry.InstanceID = id;
    entry.MetaID = meta;
    entry.LoadingType = type;
    entry.LocationInfo.Position = {2.5f, 0, -5.5f};
    return entry;
  }
  // Picks the last tree in the manager's list, whatever its id, or null when the list is empty.
  // With two trees in view a test can't choose between them this way.
  TallTree* ShownTree() {
    const auto& trees = Terrain().GetTallTreeManager().TallTrees();
    return trees.empty() ? nullptr : trees.back().Get();
  }
  static std::vector<bool> Shown(const std::vector<engine::Handle<engine::Object>>& pieces) {
    std::vector<bool> shown;
    for (const auto& piece : pieces) shown.push_back(piece->ActiveSelf());
    return shown;
  }

  // Pictures for looking at, when a folder is named.
  void Shot(const std::string& name) {
    // Without the variable this does nothing. With it, four more frames run before the picture, so
    // the game is a little further on at the next check.
    if (const char* folder = std::getenv("BRISKTOR_SHOTS")) {
      driver->RunFrames(4);
      Run(*driver, "shot " + std::string(folder) + "/" + name);
    }
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(TallTrees, EachBlowTakesTheTopTrunkAndSinksTheStackThenTheCrownAndGivesFourWood) {
  Terrain().GetTallTreeManager().OnEnterView(Entry("Test_Tall", "TallTree_1", DynamicLoadingType::TallTree));
  TallTree* tree = ShownTree();
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->trunks.size(), 5u);
  ASSERT_EQ(tree->trees.size(), 3u);
  // A level-1 tool cannot fell it.
  tree->Hit(&PlayerObject(), 1, 1);
  EXPECT_EQ(tree->HitPoints(), 8);

  struct Expect {
    std::vector<bool> trunks;
    std::vector<bool> crown;
    float stackY;
  };
  const float h = TallTree::kTrunkHeight;
  // Trunks go from the back of their list, crown pieces from the front. The third blow, for
  // example, leaves trunks 0 and 1 showing and the stack at -3h. From the sixth blow on it stays
  // at -5h, since no trunk is left to sink by.
  const std::vector<Expect> steps = {
      {{true, true, true, true, false}, {true, true, true}, -h},
      {{true, true, true, false, false}, {true, true, true}, -2 * h},
      {{true, true, false, false, false}, {true, true, true}, -3 * h},
      {{true, false, false, false, false}, {true, true, true}, -4 * h},
      {{false, false, false, false, false}, {true, true, true}, -5 * h},
      {{false, false, false, false, false}, {false, true, true}, -5 * h},
      {{false, false, false, false, false}, {false, false, true}, -5 * h},
      {{false, false, false, false, false}, {false, false, false}, -5 * h},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    tree->Hit(&PlayerObject(), 2, 1);
    EXPECT_EQ(Shown(tree->trunks), steps[i].trunks) << i;
    EXPECT_EQ(Shown(tree->trees), steps[i].crown) << i;
    EXPECT_NEAR(tree->model->LocalPosition().y, steps[i].stackY, 1e-4) << i;
    if (i == 1) Shot("talltree_chop.png");
  }
  EXPECT_FALSE(tree->IsAlive());
  Run(*driver, "wait 2.5");
  // Eight blows that count, at four wood each, give 32. The refused level-1 blow adds nothing.
  EXPECT_EQ(Count(G::Wood), 8 * 4);
  // Felled: saved 72 h ahead, and absent when its cell comes back within them.
  const int64_t refresh = Terrain().GetTallTreeManager().SaveModelDict().at("Test_Tall").RefreshTime;
  EXPECT_GT(refresh, 0);
  Terrain().GetTallTreeManager().OnExitView(Entry("Test_Tall", "TallTree_1", DynamicLoadingType::TallTree));
  Terrain().GetTallTreeManager().OnEnterView(Entry("Test_Tall", "TallTree_1", DynamicLoadingType::TallTree));
  EXPECT_TRUE(Terrain().GetTallTreeManager().TallTrees().empty());
}

TEST_F(TallTrees, APartlyCutTreeKeepsItsPiecesWhileOutOfViewAndAFelledOneStaysAwayAfterARestart) {
  TallTreeManager& manager = Terrain().GetTallTreeManager();
  const BuildingInfoModel tall = Entry("Test_Tall", "TallTree_1", DynamicLoadingType::TallTree);
  manager.OnEnterView(tall);
  for (int i = 0; i < 4; ++i) ShownTree()->Hit(&PlayerObject(), 2, 1);
  manager.OnExitView(tall);
  manager.OnEnterView(tall);
  // Four blows took the 8 hit points to 4. A fresh tree would stand at 8 again, so this value
  // comes from what the manager kept.
  EXPECT_EQ(ShownTree()->HitPoints(), 4);
  for (int i = 0; i < 4; ++i) ShownTree()->Hit(&PlayerObject(), 2, 1);
  // This second tree is never struck, so after the restart its record shows how an unfelled tree
  // is saved: with a refresh time of -1.
  manager.OnEnterView(Entry("Test_Other", "TallTree_1", DynamicLoadingType::TallTree));
  Run(*driver, "background 1");
  Run(*driver, "kill");

  // Assignment alone would build the new game before destroying the old one. Resetting first keeps
  // the two from existing at once.
  driver.reset();
  driver = MakeDriver();
  Run(*driver, "wait 2.5");
  // Fetched again, because the earlier reference came from the game that was just destroyed.
  TallTreeManager& again = Terrain().GetTallTreeManager();
  EXPECT_EQ(again.SaveModelDict().at("Test_Other").RefreshTime, -1);
  again.OnEnterView(tall);
  EXPECT_TRUE(again.TallTrees().empty());
}

// A burst of that kind plays from the effect pool.
bool Bursting(const std::string& kind) {
  const engine::Object& pool = Containers::Instance()->GetParticleContainer()->GetObject();
  // An inactive child doesn't count, even when its name matches.
  for (const engine::Object* child : pool.Children())
    if (child->Name() == kind && child->ActiveSelf()) return true;
  return false;
}

TEST_F(TallTrees, AnObstacleBreaksAtZeroAndComesBackOnlyWhenItsCellReturnsAfterItsInterval) {
  ObstacleManager& manager = Terrain().GetObstacleManager();
  const BuildingInfoModel crate = Entry("Test_Crate", "Crate_1", DynamicLoadingType::Obstacle);
  // The island's own obstacles may stand in view too; this one is told apart by its id.
  const auto shown = [&]() -> Obstacle* {
    for (const auto& handle : manager.ActiveObstacles())
      if (handle && handle->Model->InstanceID == "Test_Crate") return handle.Get();
    return nullptr;
  };
  manager.OnEnterView(crate);
  Obstacle* obstacle = shown();
  ASSERT_NE(obstacle, nullptr);
  // From 20 hit points, blows of 8 leave 12 and then 4.
  for (float expected : {12.0f, 4.0f}) {
    obstacle->TakeDamage(8);
    EXPECT_FLOAT_EQ(obstacle->Model->HP, expected);
    EXPECT_TRUE(Bursting("BeHit")) << "every blow bursts";
  }
  EXPECT_FALSE(Bursting("WoodChips"));
  obstacle->TakeDamage(8);
  EXPECT_TRUE(Bursting("WoodChips")) << "a crate breaks into wood chips";
  // The last blow of 8 exceeds the 4 left, and the result is 0 rather than -4. The model is looked
  // up by id because the broken crate is no longer among the active obstacles.
  EXPECT_FLOAT_EQ(manager.FindModel("Test_Crate")->HP, 0);
  EXPECT_EQ(shown(), nullptr);
  manager.OnExitView(crate);
  manager.OnEnterView(crate);
  EXPECT_EQ(shown(), nullptr);
  // Crate_1 comes back 90 s after it broke, once its cell enters view again.
  Run(*driver, "wait 91");
  // The interval is over, but the cell has not left and entered again, so time alone brings
  // nothing back.
  EXPECT_EQ(shown(), nullptr);
  manager.OnExitView(crate);
  manager.OnEnterView(crate);
  ASSERT_NE(shown(), nullptr);
  EXPECT_FLOAT_EQ(shown()->Model->HP, 20);
}

}  // namespace
