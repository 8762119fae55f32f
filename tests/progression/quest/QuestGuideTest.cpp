/*
 * Builds single quests from hand-made rows inside a playing game and checks where they lead, what
 * they count and which helper quests they put before themselves. GenerateQuestItemModel turns a
 * row into a quest; LeadPosition, CurrentFinishCount and TryAddStack then answer from the row
 * together with the game's state, such as the player's position and the arena's saved result.
 * Tests therefore change that state first, let frames run after a teleport, and ask afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "engine/scene/Object.h"
#include "progression/arena/ArenaManager.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/data/ConstructionBuildingSoCenter.h"
#include "shell/data/SOCenter.h"
#include "support/PlayingGame.h"

// Where the arrow leads for each kind of quest that has a fixed place to lead to.
namespace {

using Item = QuestsManager::QuestItemModel;

// Returns the place the quest's arrow points to, or nothing when it has none. LeadPosition gives
// an optional pair of position and marker height plus a portal; the height and the portal are
// checked here, so callers compare just the position. A game must be running.
std::optional<engine::Vec3> Target(const std::string& id, QuestType type, const std::string& param) {
  QuestMetaModel row;
  row.QuestID = id;
  row.QuestType = type;
  row.QuestParam = param;
  row.EntryQuestFinishParam = 1;
  const auto quest = QuestsManager::GenerateQuestItemModel(id, row, true);
  const auto [target, portal] = quest->LeadPosition();
  EXPECT_FALSE(portal) << "no portals are built";
  if (!target) return std::nullopt;
  EXPECT_FLOAT_EQ(target->second, 0) << "markers over places float at the ground";
  return target->first;
}

TEST(QuestGuide, LeadsEachKindOfQuestToItsPlace) {
  PlayingGame g;
  struct Case {
    const char* id;
    QuestType type;
    const char* param;
    std::optional<engine::Vec3> expected;
  };
  // Quests "6" and "52" name the same spot, yet "6" leads 5 m further along x: 28.6 + 5 = 33.6.
  // Quest "2" has an empty param and leads to the same place as specific_position_1. Rows without
  // a value expect no arrow, either because their param names no known place or because their kind
  // has none.
  const Case cases[] = {
      // The tutorial's bridge quest leads past its spot, onto the bridge.
      {"6", QuestType::ExploreSpecificPosition, "specific_position_2", engine::Vec3(33.6f, 8, 117.2f)},
      {"4", QuestType::ExploreSpecificPosition, "specific_position_1", engine::Vec3(-30, 11.4f, 138.3f)},
      {"40", QuestType::ExploreSpecificPosition, "somewhere", std::nullopt},
      {"2", QuestType::UserArbitraryMove, "", engine::Vec3(-30, 11.4f, 138.3f)},
      {"9", QuestType::PickUpWood, "2", engine::Vec3(0, 0, 8)},
      {"24", QuestType::ExploreOpenCamp, "OpenCamp_0_1", engine::Vec3(44.6f, 0, 34)},
      {"50", QuestType::ExploreCamp, "Camp_1_3,1", engine::Vec3(87.68f, 8.4f, 204.15f)},
      {"51", QuestType::ExploreOpenCamp, "OpenCamp_9_9", std::nullopt},
      {"52", QuestType::ExplorePlacePosition, "specific_position_2", engine::Vec3(28.6f, 8, 117.2f)},
      {"8", QuestType::HeroRises, "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::optional<engine::Vec3> target = Target(c.id, c.type, c.param);
    // Stops the test on a mismatch, so the expected value is read below only when it exists.
    ASSERT_EQ(target.has_value(), c.expected.has_value());
    if (target) {
      EXPECT_LT(glm::distance(*target, *c.expected), 1e-4f);
    }
  }
}

TEST(QuestGuide, AnOpenCampToClearStopsLeadingWithinEightMetres) {
  PlayingGame g;
  PlayerPresenter& player = *CurrentPlayer();
  player.Teleport({0.2f, 0, 20});
  // The quest is built anew after each move, so its answer comes from where the player stands now
  // and not from an earlier quest's state.
  g.Frames(2);
  EXPECT_TRUE(Target("25", QuestType::ClearOpenCamp, "OpenCamp_0_0"));
  player.Teleport({0.2f, 0, 30});
  g.Frames(2);
  EXPECT_FALSE(Target("25", QuestType::ClearOpenCamp, "OpenCamp_0_0"));
}

TEST(QuestGuide, ABossQuestLeadsToItsArenaCountsItFoundWithinThreeMetresAndClearedOnceBeaten) {
  PlayingGame g;
  GameCenter& root = *GameCenter::Instance();
  const engine::Vec3 arena = root.GetArenaManager().GetArenaPos("Arena_1");
  // A zero vector would mean the arena has no usable position, and the distances below would be
  // measured from the world's origin.
  ASSERT_NE(arena, engine::Vec3(0));
  // Makes a new quest on each call. A count that stays at 1 therefore comes from the game's state,
  // not from something a quest object remembered.
  const auto count = [](QuestType type, const char* arenaID) {
    QuestMetaModel row;
    row.QuestID = "104";
    row.QuestType = type;
    row.QuestParam = arenaID;
    row.EntryQuestFinishParam = 1;
    return QuestsManager::GenerateQuestItemModel("104", row, true)->CurrentFinishCount();
  };
  EXPECT_EQ(count(QuestType::ExploreBoss, "Arena_1"), 0);
  const std::optional<engine::Vec3> target = Target("104", QuestType::ClearBoss, "Arena_1");
  ASSERT_TRUE(target);
  EXPECT_LT(glm::distance(*target, arena), 1e-4f);
  PlayerPresenter& player = *root.GetCreatureManager().Player();
  // The middle of the floor holds no enemy; 2.9 m off it counts as found, 3.1 m not yet.
  player.Teleport(arena + engine::Vec3(3.1f, 0, 0));
  g.Frames(2);
  EXPECT_EQ(count(QuestType::ExploreBoss, "Arena_1"), 0);
  player.Teleport(arena + engine::Vec3(2.9f, 0, 0));
  g.Frames(2);
  EXPECT_EQ(count(QuestType::ExploreBoss, "Arena_1"), 1);
  EXPECT_EQ(count(QuestType::ClearBoss, "Arena_1"), 0);
  EXPECT_EQ(count(QuestType::ExploreBoss, "Arena_9"), 0);
  // The saved result alone raises ClearBoss from 0 to 1. It also keeps ExploreBoss at 1 after the
  // player has left, so a beaten arena counts as found from elsewhere.
  root.GetArenaManager().GetModel("Arena_1")->ArenaSaveModel.IsFinished = true;
  player.Teleport({0, 0, -8});
  g.Frames(2);
  EXPECT_EQ(count(QuestType::ExploreBoss, "Arena_1"), 1);
  EXPECT_EQ(count(QuestType::ClearBoss, "Arena_1"), 1);
}

}  // namespace

namespace {

TEST(QuestGuide, ABuildShortOfWoodAndStoneFirstLeadsToItsSpotThenToTheHatAndTheWood) {
  PlayingGame g;
  ConstructionItemModel& house =
      *SOCenter::Writable().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find("WarriorHouse");
  GoodsPrice price;
  price[GoodsType::Wood] = 10;
  price[GoodsType::Stone] = 5;
  // Key 1 is the level a first build reaches. The price goes into the shared building data, where
  // the quest looks it up, so it must be set before TryAddStack is called.
  house.MetaModel.RequireGoodTypesDict[1] = price;
  QuestMetaModel row;
  row.QuestID = "17";
  row.QuestType = QuestType::TryBuildConstruction;
  row.QuestParam = "WarriorHouse";
  row.EntryQuestFinishParam = 1;
  row.QuestGroupStr = "group";
  row.IconStr = "Build";
  row.DescKey = "quest_desc_17";
  const auto quest = QuestsManager::GenerateQuestItemModel("17", row, true);

  // Stone, the last entry, brings the walk to the house; Wood its hat and its gathering.
  const auto first = quest->TryAddStack(quest);
  // The helpers come in the order they are to be done: walk to the house, put on the worker's hat,
  // gather the wood. The goods of the price are taken from last to first, so Stone comes before
  // Wood.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->QuestID, QuestsManager::Keys::FAKE_CLOSE_TO_CONS_TRIGGER_QUEST_ID);
  EXPECT_EQ(first[0]->MetaModel->QuestType, QuestType::FakeCloseToConsBuildTrigger);
  EXPECT_EQ(first[0]->MetaModel->IconStr, "Build");
  EXPECT_EQ(first[1]->MetaModel->QuestType, QuestType::ChangeCareer);
  EXPECT_EQ(first[1]->MetaModel->QuestParam, "3");
  EXPECT_EQ(first[1]->MetaModel->IconStr, "WorkerHat_1");
  // The hat quest points to the gathering it prepares for, which is the very next entry.
  EXPECT_EQ(first[1]->CopyQuestItemModel, first[2]);
  EXPECT_EQ(first[2]->MetaModel->QuestType, QuestType::GetResourceForTryBuildConstruction);
  EXPECT_EQ(first[2]->FakeNeedGoodsType, GoodsType::Wood);
  EXPECT_EQ(first[2]->MetaModel->DescKey, "collect_wood_key");
  // The goal is the price's 10 wood.
  EXPECT_EQ(first[2]->QuestFinishParam(), 10);
  for (const auto& sub : first) {
    EXPECT_FALSE(sub->IsMainQuest);
    EXPECT_EQ(sub->MetaModel->RewardCoin, 0);
    EXPECT_EQ(sub->MetaModel->QuestGroupStr, "group");
    EXPECT_EQ(sub->MetaModel->LeadGuideType, QuestMetaModel::GuideType::Arrow);
  }

  // Asked again, no second walk: both goods each get their hat and gathering.
  const auto again = quest->TryAddStack(quest);
  // The same quest object must be asked twice, since it is what remembers that the walk was given.
  // Without the walk the list is hat and gathering for Stone, then hat and gathering for Wood, so
  // the goods stand at indexes 1 and 3.
  ASSERT_EQ(again.size(), 4u);
  EXPECT_EQ(again[1]->FakeNeedGoodsType, GoodsType::Stone);
  EXPECT_EQ(again[3]->FakeNeedGoodsType, GoodsType::Wood);
}

}  // namespace
