/*
 * Drives the game in the meadow by text commands and checks the answers: where the hero ends up,
 * whether a seeded game repeats itself, what a picture costs to draw and how bad commands fail.
 * Each test starts its own driver, and the one for repeated play starts two, one after the other.
 */
#include "scenarios/DriverFixture.h"

namespace {

using nlohmann::json;

class Meadow : public DriverFixture {};

std::vector<float> Position(const json& state) {
  return state["player"]["position"].get<std::vector<float>>();
}

TEST_F(Meadow, TheHeroRunsWhereTheStickLeansAndATreeStopsHim) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  EXPECT_EQ(Run(*driver, "state")["scene"], "BrisktorScene");
  Run(*driver, "stick 1 0 1");
  const auto moved = Position(Run(*driver, "state"));
  EXPECT_GT(moved[0], 3.5f);
  EXPECT_NEAR(moved[2], -8, 0.05);

  // Tree_01 stands at (-20.07, 0, 5.97) with a trunk of radius 0.4; run into it from the east.
  Run(*driver, "teleport -16 0 5.97");
  Run(*driver, "stick -1 0 2");
  const auto stopped = Position(Run(*driver, "state"));
  // The trunk's east face is at -20.07 + 0.4 = -19.67, so he must stop between there and -18.5.
  EXPECT_GT(stopped[0], -20.07f + 0.4f);
  EXPECT_LT(stopped[0], -18.5f);
}

TEST_F(Meadow, OneSeedAndTheSameTouchesGiveTheSameGameWithOrWithoutShots) {
  const std::string shot =
      (ProfileDir().parent_path() / ("shot-" + std::to_string(::getpid()) + ".png")).string();
  auto play = [&](bool withShots) {
    // Both games must begin without saved progress, or the second would start from what the first
    // one left.
    std::filesystem::remove_all(ProfileDir());
    auto driver = MakeDriver(7);
    json states;
    for (const char* line : {"wait 1.5", "stick 0.3 1 1.2", "stick -1 -0.2 0.7", "wait 0.5"}) {
      Run(*driver, line);
      if (withShots) Run(*driver, "shot " + shot);
      states.push_back(Run(*driver, "state"));
    }
    return states;
  };
  // The states are compared after every command, so a picture that moved the game on would show up
  // here.
  const json plain = play(false);
  const json drawn = play(true);
  std::filesystem::remove(shot);
  EXPECT_EQ(plain, drawn);
}

TEST_F(Meadow, AShotOfTheGameViewStaysWithinTheDrawBudget) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  const std::string shot = (ProfileDir() / "view.png").string();
  const json answer = Run(*driver, "shot " + shot);
  EXPECT_LE(answer["draw_calls"].get<int>(), 150);
  EXPECT_GT(answer["triangles"].get<int>(), 10000);
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(Meadow, CommandsThatCannotRunFailWithAReason) {
  auto driver = MakeDriver();
  for (const char* line : {"fly 1", "wait", "wait -1", "tap NoSuchButton", "stick 1 0"}) {
    const json answer = driver->Execute(line);
    // The defaults are the failing values: an answer without "ok" or "error" does not pass.
    EXPECT_FALSE(answer.value("ok", true)) << line;
    EXPECT_FALSE(answer.value("error", "").empty()) << line;
  }
  EXPECT_TRUE(driver->AnyFailed());
}

}  // namespace
