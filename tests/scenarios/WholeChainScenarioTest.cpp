#include <gtest/gtest.h>

#include <fmt/format.h>

#include "DriverFixture.h"
#include "services/ads/ADHelper.h"

// The quest chain through quest "71", played by the bot from an empty profile by touch alone: the
// prologue, the village, the camps, both areas and both factories, with no video watched.
namespace {

class WholeChain : public DriverFixture {};

TEST_F(WholeChain, TheBotPlaysThroughQuest71FromAnEmptyProfileByTouchAlone) {
  auto driver = MakeDriver(1, 0);
  const nlohmann::json played = Run(*driver, "play 71");
  const nlohmann::json state = Run(*driver, "state");
  EXPECT_EQ(state["errors"], nlohmann::json::array());
  EXPECT_EQ(state["quest"]["id"], "72") << "the chain goes on past quest 71";
  EXPECT_EQ(TRVX::Ads::ADHelper::TotalImpressionADCount(), 0);
  // One entry per main quest, in the chain's order: what each cost in game time and deaths.
  ASSERT_TRUE(played.contains("quests"));
  EXPECT_EQ(played["quests"].size(), 63u);
  EXPECT_EQ(played["quests"].back()["id"], "71");
  double total = 0;
  int deaths = 0;
  for (const nlohmann::json& quest : played["quests"]) {
    total += quest["seconds"].get<double>();
    deaths += quest["deaths"].get<int>();
    fmt::print("quest {:>3}: {:6.1f} s, {} deaths\n", quest["id"].get<std::string>(),
               quest["seconds"].get<double>(), quest["deaths"].get<int>());
  }
  fmt::print("all: {:.0f} s of game time, {} deaths\n", total, deaths);
}

}  // namespace
