#include <gtest/gtest.h>

#include <fmt/format.h>

#include "DriverFixture.h"
#include "progression/quest/QuestsManager.h"
#include "services/ads/ADHelper.h"
#include "shell/GameCenter.h"

// The whole quest chain, played by the bot from an empty profile by touch alone: the prologue, the
// village, the camps, towers and bosses, both areas and both factories, with no video watched. The
// game is quit and relaunched after every quest, and each launch goes on from where the last one left.
namespace {

class WholeChain : public DriverFixture {};

TEST_F(WholeChain, TheBotPlaysToTheLastQuestFromAnEmptyProfileRelaunchingAfterEveryQuest) {
  auto driver = MakeDriver(1, 0);
  const nlohmann::json played = Run(*driver, "play end relaunch");
  const nlohmann::json state = Run(*driver, "state");
  EXPECT_EQ(state["errors"], nlohmann::json::array());
  EXPECT_TRUE(state["quest"].is_null()) << "no quest is left";
  EXPECT_EQ(TRVX::Ads::ADHelper::TotalImpressionADCount(), 0);
  // One entry per main quest, in the chain's order: what each cost in game time and deaths.
  ASSERT_TRUE(GameCenter::IsNotNull());
  const std::vector<std::string>& chain = GameCenter::Instance()->GetQuestsManager().AllQuestIDs();
  ASSERT_TRUE(played.contains("quests"));
  ASSERT_EQ(played["quests"].size(), chain.size());
  double total = 0;
  int deaths = 0;
  for (size_t i = 0; i < chain.size(); ++i) {
    const nlohmann::json& quest = played["quests"][i];
    EXPECT_EQ(quest["id"], chain[i]);
    total += quest["seconds"].get<double>();
    deaths += quest["deaths"].get<int>();
    fmt::print("quest {:>3}: {:6.1f} s, {} deaths\n", quest["id"].get<std::string>(),
               quest["seconds"].get<double>(), quest["deaths"].get<int>());
  }
  fmt::print("all: {:.0f} s of game time, {} deaths, {} launches\n", total, deaths,
             played.value("launches", 1));
}

}  // namespace
