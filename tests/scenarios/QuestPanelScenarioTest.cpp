/*
 * Plays a single quest from empty to claimed in one launched game and compares three views of it:
 * the widgets listed by the driver's ui command, the live objects reached through GameCenter, and
 * a stored preference. The steps share one driver and build on each other, so their order and the
 * waits between them decide which phase is seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "DriverFixture.h"
#include "app/Game.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/guidance/TipIslandPresenter.h"
#include "shell/hud/UIManager.h"

// The quest panel on the first quest at home: its progress, the fill before the claim view,
// the claim finger of a first claim, the coins, and the next quest with its arrow.
namespace {

using nlohmann::json;
using GuideType = FingerPresenter::GuideType;

class QuestPanel : public DriverFixture {};

// The placeholder stands for a widget missing from the list, so one that is listed with an empty
// text still counts as shown.
std::string WidgetText(const json& ui, const std::string& name) {
  for (const json& widget : ui["widgets"])
    if (widget["name"] == name) return widget["text"].get<std::string>();
  return "<not shown>";
}

TEST_F(QuestPanel, FillsToFullThenPaysItsCoinsAtTheClaimAndMovesOn) {
  auto driver = MakeDriver();
  Run(*driver, "wait 3");
  QuestsManager& quests = GameCenter::Instance()->GetQuestsManager();
  FingerPresenter& fingers = *GameCenter::Instance()->GetUIManager().GetFingerPresenter();
  ASSERT_NE(quests.CurrentQuestItemModel(), nullptr);
  const QuestsManager::QuestItemModel& first = *quests.CurrentQuestItemModel();
  // Both numbers are copied out before the claim, because the current quest moves on after it.
  const int needed = first.QuestFinishParam();
  const int coins = first.MetaModel->RewardCoin;
  ASSERT_GT(coins, 0) << "the first quest at home pays coins";
  EXPECT_EQ(WidgetText(Run(*driver, "ui"), "Count"), "0/" + std::to_string(needed));
  EXPECT_EQ(WidgetText(Run(*driver, "ui"), "ClaimButton"), "<not shown>");

  Run(*driver, "give Wood " + std::to_string(needed));
  // This wait lands while the bar is still filling; the next one brings the total to 0.55, when
  // the claim view is up.
  Run(*driver, "wait 0.15");
  json ui = Run(*driver, "ui");
  EXPECT_EQ(WidgetText(ui, "Count"), std::to_string(needed) + "/" + std::to_string(needed));
  EXPECT_EQ(WidgetText(ui, "ClaimButton"), "<not shown>") << "the bar fills first";
  Run(*driver, "wait 0.4");
  EXPECT_NE(WidgetText(Run(*driver, "ui"), "ClaimButton"), "<not shown>");
  EXPECT_TRUE(fingers.IsExitFinger(GuideType::ClickGetRewardBtn));

  Run(*driver, "tap ClaimButton");
  Run(*driver, "wait 1.2");
  // A missing Coin entry reads as 0, which cannot pass here since coins was asserted to be above
  // 0.
  EXPECT_EQ(Run(*driver, "state")["goods"].value("Coin", 0), coins);
  EXPECT_EQ(Run(*driver, "pref clickGetRewardBtnFirstTime")["value"], 1);
  EXPECT_FALSE(fingers.IsExitFinger(GuideType::ClickGetRewardBtn));
  ASSERT_NE(quests.CurrentQuestItemModel(), nullptr);
  const auto* panel = driver->GetGame().Ctx().GetWorld().FindFirst<TipIslandPresenter>();
  // Compares the model objects themselves, not their ids.
  EXPECT_EQ(panel->ShownQuest(), quests.CurrentQuestItemModel());
  EXPECT_FLOAT_EQ(panel->Alpha(), 1);
}

}  // namespace
