#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/scene/Object.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "support/PlayingGame.h"

// Where the arrow leads for each kind of quest that has a fixed place to lead to.
namespace {

using Item = QuestsManager::QuestItemModel;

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
    ASSERT_EQ(target.has_value(), c.expected.has_value());
    if (target) {
      EXPECT_LT(glm::distance(*target, *c.expected), 1e-4f);
    }
  }
}

TEST(QuestGuide, AnOpenCampToClearStopsLeadingWithinEightMetres) {
  PlayingGame g;
  PlayerPresenter& player = *GameCenter::Instance()->GetCreatureManager().Player();
  player.Teleport({0.2f, 0, 20});
  g.Frames(2);
  EXPECT_TRUE(Target("25", QuestType::ClearOpenCamp, "OpenCamp_0_0"));
  player.Teleport({0.2f, 0, 30});
  g.Frames(2);
  EXPECT_FALSE(Target("25", QuestType::ClearOpenCamp, "OpenCamp_0_0"));
}

}  // namespace
