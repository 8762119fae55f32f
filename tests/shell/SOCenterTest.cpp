/*
 * Checks the game's data tables from three sides: the shipped content, the arithmetic of the fog
 * grid, and small tables written for a test. ShippedData opens a default context and reads through
 * the SOCenter singleton. TableFolder writes JSON files to a temporary folder and points a
 * context's content directory at it, then loads them through the singleton or, for tables that
 * must fail, through an SOCenter of its own.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/TempFolder.h"
#include "shell/data/Containers.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"

namespace {

using Career = GameConstant::CareerType;

class ShippedData : public ::testing::Test {
 protected:
  // The context has to come first, because the next two members are initialised from
  // SOCenter::Instance, which reads the tables of the running context.
  engine::Context ctx{{}, {}};
  const SOCenter& data = SOCenter::Instance();
  const CreatureSOCenter& creatures = data.CreatureSOCenter();
};

TEST_F(ShippedData, EveryCareerHasARecordPerStatueLevelThatGrowsWithIt) {
  ASSERT_NE(creatures.GetPlayerMetaModel(Career::None, 1), nullptr);
  for (Career career : GameConstant::AllHumanCareerTypes) {
    // Null at level 1, so growth is compared from level 2 on, and it starts over for the next
    // career.
    const PlayerSO* previous = nullptr;
    for (int level = 1; level <= GameConstant::STATUE_MAX_LEVEL; ++level) {
      const PlayerSO* record = creatures.GetPlayerMetaModel(career, level);
      ASSERT_NE(record, nullptr) << static_cast<int>(career) << " " << level;
      EXPECT_EQ(record->PrefabName, "Player");
      EXPECT_GT(record->MovementSpeedWithoutCombat, record->MovementSpeed);
      if (previous) {
        EXPECT_GT(record->MaxHP, previous->MaxHP) << level;
        EXPECT_GT(record->DamageRate, previous->DamageRate) << level;
        // Health and damage must rise at every level, but attack speed may stay the same from one
        // level to the next.
        EXPECT_GE(record->AttackSpeedRate, previous->AttackSpeedRate) << level;
      }
      previous = record;
    }
  }
  // Checked before the lookup past the last level, which adds an error of its own to this log.
  EXPECT_TRUE(ctx.GetLog().Errors().empty());
  // Past the last level: logged, and the record of no career stands in.
  EXPECT_EQ(creatures.GetPlayerMetaModel(Career::Warrior, 36), creatures.GetPlayerMetaModel(Career::None, 0));
  // One error for the two lookups: level 36 of a career is reported, while level 0 without a
  // career is not.
  EXPECT_EQ(ctx.GetLog().Errors().size(), 1u);
  // An unknown clip gets a length of 1 instead of failing.
  EXPECT_EQ(data.PrefabSoCenter().GetAnimationLength("NoSuchClip"), 1.0f);
  ASSERT_NE(data.PrefabSoCenter().GetCreaturePrefab("Player"), nullptr);
  EXPECT_EQ(data.PrefabSoCenter().GetCreaturePrefab("Dragon"), nullptr);
}

// Health is carried over as a share of the maximum: 50 of 100 becomes 75 of 150 when the career
// changes, and it is still one half at level 35.
TEST_F(ShippedData, ThePlayerKeepsItsShareOfHealthAcrossCareersAndLevels) {
  PlayerModel player(*creatures.GetPlayerMetaModel(Career::None, 1), GameConstant::Camp::Ally, Career::None,
                     nullptr);
  EXPECT_EQ(player.MaxHP, 100);
  EXPECT_TRUE(player.IsMelee());
  player.HP = 50;
  player.ChangeCareer(Career::Warrior);
  EXPECT_EQ(player.MaxHP, 150);
  EXPECT_EQ(player.HP, 75);

  player.ChangeLevel(35);
  // The addresses are compared, so the player must refer to the record in the tables and not to a
  // copy with equal values.
  EXPECT_EQ(&player.MetaModel(), creatures.GetPlayerMetaModel(Career::Warrior, 35));
  EXPECT_FLOAT_EQ(player.HP / player.MaxHP, 0.5f);
  EXPECT_EQ(player.MovementSpeed, player.MetaModel().MovementSpeed);

  // Without a career the level-1 record holds at every level.
  player.ChangeCareer(Career::None);
  EXPECT_EQ(&player.MetaModel(), creatures.GetPlayerMetaModel(Career::None, 1));
  player.ChangeLevel(20);
  EXPECT_EQ(&player.MetaModel(), creatures.GetPlayerMetaModel(Career::None, 1));
  // The player is already at level 20, so the next call changes no record. Keeping the share alone
  // would leave 500 of 100, which is why the cap is needed.
  player.HP = 500;
  player.ChangeLevel(20);
  EXPECT_EQ(player.HP, player.MaxHP) << "a refresh caps health at the maximum";
}

TEST_F(ShippedData, ThePoolHolderIsMadeOnceWithItsSevenPoolsAndLivesAcrossScenes) {
  // Asked before the first Instance call, since that call creates the holder.
  EXPECT_TRUE(Containers::IsNull());
  Containers* holder = Containers::Instance();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(Containers::Instance(), holder);
  // Being in the persistent scene is what lets the holder outlive a change of scene.
  EXPECT_EQ(holder->GetObject().GetScene(), &ctx.GetWorld().PersistentScene());
  EXPECT_NE(holder->GetCreatureContainer(), nullptr);
  EXPECT_NE(holder->GetLootsContainer(), nullptr);
  EXPECT_NE(holder->GetProjectileContainer(), nullptr);
  EXPECT_NE(holder->GetParticleContainer(), nullptr);
  EXPECT_NE(holder->GetHatContainer(), nullptr);
  EXPECT_NE(holder->GetTerrainContainer(), nullptr);
  EXPECT_NE(holder->GetTipContainer(), nullptr);

  // Once the holder has been destroyed, Instance returns null and logs an error. It does not
  // quietly make a second holder.
  holder->GetObject().Destroy();
  ctx.GetWorld().FlushDestroyed();
  EXPECT_EQ(Containers::Instance(), nullptr);
  EXPECT_EQ(ctx.GetLog().Errors().back(), "请勿在OnDestroy中调用Containers.Instance");
}

TEST(FogGrid, PositionsRoundToTheNearestCellWithHalvesToEven) {
  const struct {
    engine::Vec3 position;
    Index2 index;
  } cases[] = {
      {{0, 5, 0}, {0, 0}},
      {{2, 0, 6}, {0, 2}},
      {{-2, 0, -6}, {0, -2}},
      {{9.9f, 0, -10.1f}, {2, -3}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FogSO::PosToIndex(c.position), c.index) << c.position.x << "," << c.position.z;
  // The way back multiplies by the cell size, 3 * 4 = 12 and -2 * 4 = -8, and sets the height to
  // 0.
  EXPECT_EQ(FogSO::IndexToPos({3, -2}), engine::Vec3(12, 0, -8));
}

// Tables of a content folder made for the test.
class TableFolder : public ::testing::Test {
 protected:
  // The key may contain folders, as in "tables/quests", so the parent folders are made first. A
  // second write to a key replaces the file.
  void Write(const std::string& key, const std::string& text) {
    const auto path = folder / (key + ".json");
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the whole text is in
    // the file before a load reads it.
    std::ofstream(path) << text;
  }
  // Loads into a local SOCenter and a new context, so every call reads the files as they are now.
  // A load that succeeds returns an empty text, which contains none of the expected messages and
  // so fails the check.
  std::string LoadError() {
    engine::ContextOptions options;
    options.contentDir = folder.Path();
    engine::Context ctx({}, options);
    try {
      SOCenter data;
      data.Load(ctx.GetAssets());
    } catch (const engine::ContentError& e) {
      return e.what();
    }
    return "";
  }

  TempFolder folder;
};

TEST_F(TableFolder, TablesKeepTheirOrderAndReadNumberAndNameKeys) {
  // The root table maps the name of a sub-centre to the key of the table that fills it.
  Write("tables/SOCenter", R"({"QuestSoCenter": "tables/quests", "RelicSOCenter": "tables/relics",
                               "FogSO": "tables/fog"})");
  Write("tables/quests", R"({"Version": "3", "QuestMetaModels": {
                               "10": {"QuestID": "10", "UITipIslandType": "Display"},
                               "2": {"QuestID": "2", "LeadGuideType": "Arrow"},
                               "7": {"QuestID": "7", "RewardCoin": 50}}})");
  Write("tables/relics", R"({"relicTypeDict": {"Dig_1": "TreeSculptureDebris3"}})");
  Write("tables/fog", R"({"Fogs": [{"x": 4, "z": -8}], "HeightDictNew": {"-2": {"3": 1.5}}})");
  engine::ContextOptions options;
  options.contentDir = folder.Path();
  engine::Context ctx({}, options);
  const SOCenter& data = SOCenter::Instance();

  std::vector<std::string> order;
  for (const auto& [id, quest] : data.QuestSoCenter().QuestMetaModels) order.push_back(id);
  // The ids come back in file order. Sorted as numbers, "2" would lead.
  EXPECT_EQ(order, (std::vector<std::string>{"10", "2", "7"}));
  EXPECT_EQ(data.QuestSoCenter().QuestMetaModels.Find("7")->RewardCoin, 50);
  EXPECT_EQ(data.RelicSOCenter().GetRelicGoodType("Dig_1"), GoodsType::TreeSculptureDebris3);
  // A relic without an entry falls back to this kind of debris.
  EXPECT_EQ(data.RelicSOCenter().GetRelicGoodType("Dig_9"), GoodsType::AttackSculptureDebris1);
  EXPECT_EQ(data.FogSO().GetHeightFromIndex(-2, 3), 1.5f);
  // The position is turned into a cell first: -8 / 4 = -2 and 12 / 4 = 3, the cell given a height
  // above.
  EXPECT_EQ(data.FogSO().GetHeightFromPos({-8, 0, 12}), 1.5f);
  // A cell missing from the table has height 0.
  EXPECT_EQ(data.FogSO().GetHeightFromIndex(-2, 4), 0);
  EXPECT_EQ(data.FogSO().Fogs.at(0).Pos(), engine::Vec3(4, 0, -8));
  EXPECT_TRUE(data.CreatureSOCenter().PlayerMetaModelDict.Empty()) << "a sub-centre not named is empty";
}

// A message gives the file, then the path of keys down to the faulty value, then the reason. Names
// must match exactly: "MaxHp" is refused as an unknown field, although the record has a MaxHP.
TEST_F(TableFolder, ABadTableNamesItsFileThePathAndTheReason) {
  const struct {
    const char* root;
    // Written to tables/t.json in every case, but it matters just where the root names that table.
    const char* table;
    const char* expected;
  } cases[] = {
      {R"({"DragonSoCenter": "tables/t"})", "{}",
       "content/tables/SOCenter.json: /DragonSoCenter: unknown sub-centre"},
      {R"({"TowerSoCenter": 3})", "{}",
       "content/tables/SOCenter.json: /TowerSoCenter: expected the key of a table"},
      {R"({"TowerSoCenter": "tables/none"})", "{}",
       "/TowerSoCenter: no such table: content/tables/none.json"},
      {R"({"CreatureSOCenter": "tables/t"})", R"({"PlayerMetaModelDict": {"Knight": {}}})",
       "content/tables/t.json: /PlayerMetaModelDict/Knight: unknown name \"Knight\""},
      {R"({"CreatureSOCenter": "tables/t"})", R"({"PlayerMetaModelDict": {"Warrior": {"one": {}}}})",
       "content/tables/t.json: /PlayerMetaModelDict/Warrior/one: expected a whole number as key"},
      {R"({"CreatureSOCenter": "tables/t"})", R"({"PlayerMetaModelDict": {"Warrior": {"1": {"MaxHp": 3}}}})",
       "content/tables/t.json: /PlayerMetaModelDict/Warrior/1/MaxHp: unknown field"},
      {R"({"WeaponSoCenter": "tables/t"})", R"({"weaponLevelModelDict": {"Ax_0": {"Level": "zero"}}})",
       "content/tables/t.json: /weaponLevelModelDict/Ax_0/Level: expected a whole number"},
  };
  for (const auto& c : cases) {
    Write("tables/SOCenter", c.root);
    Write("tables/t", c.table);
    // Searches for a part of the message, so text around the expected words does not matter.
    EXPECT_NE(LoadError().find(c.expected), std::string::npos) << LoadError() << "\nwanted: " << c.expected;
  }
}

}  // namespace
