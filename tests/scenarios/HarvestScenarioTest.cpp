#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/BuildingInfoModel.h"
#include "engine/scene/Object.h"
#include "scenarios/DriverFixture.h"
#include "shell/GameCenter.h"
#include "world/fog/Fog.h"
#include "world/fog/FogManager.h"
#include "world/loot/LootsManager.h"
#include "world/resource/Resource.h"
#include "world/resource/ResourceManager.h"
#include "world/resource/ResourceModel.h"
#include "world/terrain/TerrainManager.h"

namespace {

using nlohmann::json;

class Harvest : public DriverFixture {
 protected:
  static ResourceManager& Resources() {
    return GameCenter::Instance()->GetTerrainManager().GetResourceManager();
  }
  // A node streamed in as the island's scatter would, at (x, z), never gold.
  static Resource& Plant(const std::string& id, const std::string& meta, float x, float z) {
    BuildingInfoModel entry;
    entry.InstanceID = id;
    entry.MetaID = meta;
    entry.LoadingType = DynamicLoadingType::Resource;
    entry.LocationInfo.Position = {x, 0, z};
    Resources().OnEnterView(entry);
    Resource& node = *Resources().FindShown(id);
    node.Model()->IsGold = false;
    node.Init(*node.Model());
    return node;
  }
  // Sends the island's own trees and stones near (x, z) out of the scene, so blows meant for the
  // planted nodes land on them alone.
  static void ClearIslandNodesAround(float x, float z, float radius) {
    for (const auto type : {GameConstant::ResourceType::Tree, GameConstant::ResourceType::Stone}) {
      std::vector<std::string> ids;
      for (const auto& handle : Resources().AllResources(type))
        if (const Resource* node = handle.Get();
            node && glm::distance(node->GetObject().Position(), engine::Vec3(x, 0, z)) < radius)
          ids.push_back(node->Model()->InstanceID);
      for (const std::string& id : ids) {
        BuildingInfoModel entry;
        entry.InstanceID = id;
        entry.LoadingType = DynamicLoadingType::Resource;
        Resources().OnExitView(entry);
      }
    }
  }
  static int Fogged() { return GameCenter::Instance()->GetFogManager().GetFog()->FogCount(); }
  static std::array<float, 3> Position(drive::Driver& driver) {
    return Run(driver, "state")["player"]["position"].get<std::array<float, 3>>();
  }
  // Leans the stick toward (x, z) until the player is within `near` metres.
  static void WalkTo(drive::Driver& driver, float x, float z, float near = 1.2f) {
    for (int step = 0; step < 40; ++step) {
      const auto at = Position(driver);
      const float dx = x - at[0], dz = z - at[2];
      const float distance = std::hypot(dx, dz);
      if (distance < near) return;
      Run(driver, fmt::format("stick {} {} {}", dx, dz, std::min(0.25f, distance / 5)));
    }
    ADD_FAILURE() << "never reached " << x << ", " << z;
  }
  // Up to a node from its east side, facing it (the axe works ahead), in sight of the camera.
  static void WalkUpTo(drive::Driver& driver, float x, float z) {
    WalkTo(driver, x + 3, z, 0.5f);
    WalkTo(driver, x, z, 1.6f);
  }
  static void Shot(drive::Driver& driver, const std::string& name) {
    if (const char* folder = std::getenv("BRISKTOR_SHOTS"))
      Run(driver, "shot " + std::string(folder) + "/" + name);
  }
  static json Construction(drive::Driver& driver, const std::string& id) {
    const json state = Run(driver, "state");
    for (const json& entry : state["constructions"])
      if (entry["id"] == id) return entry;
    return nullptr;
  }

  static int Goods(drive::Driver& driver, const char* type) {
    return Run(driver, "state")["goods"].value(type, 0);
  }

  // Stands by a node until it has fallen, checking that it loses its blocks one at a time, that
  // wood flies off and that the counter only rises.
  static void ChopDown(drive::Driver& driver, Resource& node, const char* goods) {
    const auto blocks = [&] {
      int shown = 0;
      for (const auto& block : node.blocks) shown += block->ActiveSelf() ? 1 : 0;
      return shown;
    };
    int lastBlocks = blocks(), lastCount = Goods(driver, goods);
    bool flew = false;
    for (int tick = 0; tick < 60 && node.IsAlive(); ++tick) {
      Run(driver, "wait 0.2");
      if (tick == 4) Shot(driver, "harvest_chop_" + node.ID() + ".png");
      const int now = blocks();
      EXPECT_GE(now, lastBlocks - 1) << "one block per blow";
      EXPECT_LE(now, lastBlocks);
      lastBlocks = now;
      flew = flew || !GameCenter::Instance()->GetLootsManager().FlyToTargetDict().empty();
      const int count = Goods(driver, goods);
      EXPECT_GE(count, lastCount);
      lastCount = count;
    }
    EXPECT_FALSE(node.IsAlive());
    EXPECT_EQ(blocks(), 0);
    EXPECT_TRUE(flew) << "the goods fly to the player";
    Run(driver, "wait 1.5");
  }
};

// A player past the tutorial: the worker house stands, so the worker's hat brings the axe, and the
// first warehouse (35 wood, site (13, -16), build spot 4 m in front of it) waits to be paid.
constexpr const char* kPastTheTutorial =
    R"(pref QK.VW.CBS.RMK {"WorkerHouse": {"u_l": 1, "i_t_e": true, "c_g_t_d": null},)"
    R"( "WareHouse_1": {"u_l": 0, "i_t_e": false, "c_g_t_d": null}})";
constexpr float kSpotX = 9, kSpotZ = -16;

TEST_F(Harvest, ByStickAloneTheFogLiftsTreesFallAndTheWoodPaysForAWarehouseThatARestartKeepsHalfPaid) {
  int fogLeft = 0, stone = 0, paid = 0;
  {
    auto driver = MakeDriver();
    Run(*driver, kPastTheTutorial);
    Run(*driver, R"(pref QK.VW.CBS.UWDK {"Ax": 1})");
    Run(*driver, "wait 2");
    const int fogAtStart = Fogged();
    // Into the worker's hat, then to two trees and a stone west of the start.
    WalkTo(*driver, -2.2f, -3.6f, 0.6f);
    Run(*driver, "stick 0 1 0.5");
    Run(*driver, "wait 1.5");
    ASSERT_EQ(Run(*driver, "state")["player"]["weapon"], "Ax_1");
    ClearIslandNodesAround(-6, -12, 14);
    Resource& first = Plant("Scenario_Tree_0", "Tree_1", -6, -10);
    Resource& second = Plant("Scenario_Tree_1", "Tree_1", -8, -12);
    Resource& rock = Plant("Scenario_Stone", "Stone_1", -5, -14);
    WalkUpTo(*driver, -6, -10);
    ChopDown(*driver, first, "Wood");
    // The island's own trees around may add theirs.
    EXPECT_GE(Goods(*driver, "Wood"), 8);
    WalkUpTo(*driver, -8, -12);
    ChopDown(*driver, second, "Wood");
    WalkUpTo(*driver, -5, -14);
    ChopDown(*driver, rock, "Stone");
    EXPECT_GE(Goods(*driver, "Wood"), 16);
    EXPECT_GE(Goods(*driver, "Stone"), 6);

    // North up the path the fog gives way.
    WalkTo(*driver, 0, 8, 1.6f);
    Shot(*driver, "harvest_2_fog.png");
    EXPECT_LT(Fogged(), fogAtStart);

    // On the warehouse's spot the wood goes into it, piece by piece.
    WalkTo(*driver, kSpotX, kSpotZ, 0.8f);
    Run(*driver, "wait 3");
    Shot(*driver, "harvest_3_half_paid.png");
    paid = Construction(*driver, "WareHouse_1")["paid"].value("Wood", 0);
    EXPECT_GE(paid, 16);
    EXPECT_LT(paid, 35) << "half paid";
    EXPECT_EQ(Goods(*driver, "Wood"), 0);
    stone = Goods(*driver, "Stone");
    fogLeft = Fogged();
    Run(*driver, "background 5");
    Run(*driver, "kill");
  }

  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  EXPECT_EQ(Goods(*driver, "Stone"), stone);
  EXPECT_EQ(Fogged(), fogLeft);
  EXPECT_EQ(Construction(*driver, "WareHouse_1")["paid"], (json{{"Wood", paid}}));
  EXPECT_EQ(Run(*driver, "state")["player"]["career"], "Worker");

  // Nodes are not kept: the trees stand full again, and two more pay the rest.
  Resource& big = Plant("Scenario_Tree_2", "Tree_2", 4, -12);
  Resource& small = Plant("Scenario_Tree_0", "Tree_1", 6, -14);
  WalkUpTo(*driver, 4, -12);
  ChopDown(*driver, big, "Wood");
  WalkUpTo(*driver, 6, -14);
  ChopDown(*driver, small, "Wood");
  const int gathered = Goods(*driver, "Wood");
  EXPECT_GE(gathered, 22);
  WalkTo(*driver, kSpotX, kSpotZ, 0.8f);
  Run(*driver, "wait 3");
  Shot(*driver, "harvest_4_built.png");
  const json warehouse = Construction(*driver, "WareHouse_1");
  EXPECT_EQ(warehouse["status"], "Unlocked");
  EXPECT_EQ(warehouse["level"], 1);
  EXPECT_TRUE(warehouse["shown"]);
  EXPECT_EQ(Goods(*driver, "Wood"), paid + gathered - 35);
  EXPECT_TRUE(Run(*driver, "state")["errors"].empty());
}

TEST_F(Harvest, TheTreeSculptureAddsATenthPerLevelToThePlayersWoodButNotToWhatTheTreeLoses) {
  auto driver = MakeDriver();
  Run(*driver, R"(pref QK.VW.CBS.RMK {"TreeSculpture": {"u_l": 2, "i_t_e": true, "c_g_t_d": null}})");
  Run(*driver, "wait 2");
  Resource& tree = Plant("Scenario_Tree", "Tree_2", 1.8f, -7.2f);
  engine::Object& player = CurrentPlayer()->GetObject();
  // An axe of level 3 takes 4 of the tree's 20 HP: 3 of its 14 wood, credited as 3 x 1.2 = 4.
  tree.Hit(&player, 3, 1);
  EXPECT_EQ(tree.Model()->CurrentGoodsNum, 11);
  Run(*driver, "wait 1.05");
  EXPECT_EQ(Goods(*driver, "Wood"), 4);
  bool tip = false;
  const json ui = Run(*driver, "ui");
  for (const json& widget : ui["widgets"]) tip = tip || widget["text"] == "+4";
  EXPECT_TRUE(tip);
}

}  // namespace
