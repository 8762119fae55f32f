/*
 * Checks that terrain pieces are pooled: what is given back is switched off and handed out again
 * before a new one is made. The fixture writes a tiny content folder with a prefab table and
 * templates, from which the containers are built on demand. TerrainContainer keeps the pools, and
 * DecorationManager draws on them, holding one object per instance id.
 */
#include <gtest/gtest.h>

#include "data/BuildingInfoModel.h"
#include "engine/Context.h"
#include "engine/scene/Object.h"
#include "progression/relic/RelicPresenter.h"
#include "shell/data/Containers.h"
#include "support/ContentFolder.h"
#include "world/terrain/DecorationManager.h"
#include "world/terrain/TerrainContainer.h"

namespace {

using engine::Vec3;

class TerrainPools : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the context already exists while the folder is
  // still empty. Nothing may load a table or template until these writes are done.
  TerrainPools() {
    content.Write("tables/SOCenter", R"({"PrefabSoCenter": "tables/PrefabSoCenter"})");
    content.Write(
        "tables/PrefabSoCenter",
        R"({"containers": "Containers", "decorationDict": {"Bush": "Bush"}, "relicPrefab": "Dig"})");
    content.Write("templates/Containers", R"({"objects": [{"name": "Containers",
        "components": [{"type": "Containers", "terrainContainer": "TerrainContainer"}],
        "children": [{"name": "TerrainContainer", "components": [{"type": "TerrainContainer"}]}]}]})");
    content.Write("templates/Bush", R"({"objects": [{"name": "Bush"}]})");
    content.Write("templates/Rock", R"({"objects": [{"name": "Rock"}]})");
    content.Write("templates/Dig",
                  R"({"objects": [{"name": "Dig", "components": [{"type": "RelicPresenter"}]}]})");
  }

  static BuildingInfoModel Entry(const std::string& id, const std::string& meta, Vec3 at) {
    return {id, meta, DynamicLoadingType::Decoration, {at, engine::Quat(1, 0, 0, 0)}};
  }

  // Must stay above the context, whose options are taken from it.
  testing_support::ContentFolder content;
  engine::Context ctx{{}, content.Options()};
};

TEST_F(TerrainPools, AGivenBackPieceIsTakenAgainUnderTheIdBeforeItsBracket) {
  TerrainContainer& pools = *Containers::Instance()->GetTerrainContainer();
  engine::Object* bush = pools.GetDecoration("Bush");
  ASSERT_NE(bush, nullptr);
  EXPECT_EQ(bush->Parent(), &pools.GetObject());
  pools.ReturnDecoration(*bush);
  EXPECT_FALSE(bush->ActiveSelf());
  EXPECT_EQ(pools.GetDecoration("Bush"), bush);
  EXPECT_TRUE(bush->ActiveSelf());
  // A template the prefab table does not list is found by the meta id itself.
  engine::Object* rock = pools.GetDecoration("Rock");
  EXPECT_NE(rock, bush);
  // The key is cut at the bracket, so an object named as a clone goes back to the pool of its
  // template.
  EXPECT_EQ(TerrainContainer::PoolKey("Bush(Clone)"), "Bush");
  EXPECT_EQ(TerrainContainer::PoolKey("Bush"), "Bush");
}

TEST_F(TerrainPools, EveryRelicDigComesFromTheOneRelicTemplateAndIsReused) {
  TerrainContainer& pools = *Containers::Instance()->GetTerrainContainer();
  RelicPresenter* dig = pools.GetRelic();
  ASSERT_NE(dig, nullptr);
  EXPECT_EQ(dig->GetObject().Name().substr(0, 3), "Dig");
  pools.ReturnRelic(*dig);
  EXPECT_FALSE(dig->GetObject().ActiveSelf());
  EXPECT_EQ(pools.GetRelic(), dig);
  EXPECT_TRUE(dig->GetObject().ActiveSelf());
  // The one pooled dig is out again at this point, so another has to be made.
  EXPECT_NE(pools.GetRelic(), dig);
}

TEST_F(TerrainPools, ADecorationShowsOncePerInstanceAndItsObjectIsReused) {
  DecorationManager decorations;
  decorations.OnEnterView(Entry("a", "Bush", {1, 0, 2}));
  // Entering twice under one id leaves a single object, now at the newer position.
  decorations.OnEnterView(Entry("a", "Bush", {3, 0, 4}));
  ASSERT_EQ(decorations.ActiveDecorationDict().size(), 1u);
  engine::Object* shown = decorations.ActiveDecorationDict().at("a").Get();
  EXPECT_EQ(shown->Position(), Vec3(3, 0, 4));

  decorations.OnExitView(Entry("a", "Bush", {3, 0, 4}));
  // Leaving with an id that was never shown changes nothing.
  decorations.OnExitView(Entry("never shown", "Bush", {0, 0, 0}));
  EXPECT_TRUE(decorations.ActiveDecorationDict().empty());
  EXPECT_FALSE(shown->ActiveSelf());

  // Another id with the same meta id gets the object that "a" gave back.
  decorations.OnEnterView(Entry("b", "Bush", {5, 0, 5}));
  EXPECT_EQ(decorations.ActiveDecorationDict().at("b").Get(), shown);
  EXPECT_TRUE(shown->ActiveSelf());
}

}  // namespace
