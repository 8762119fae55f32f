#include <fmt/format.h>

#include "scenarios/DriverFixture.h"

namespace {

using nlohmann::json;

class Island : public DriverFixture {};

std::vector<float> Position(const json& state) {
  return state["player"]["position"].get<std::vector<float>>();
}

// Leans on the stick from a spot and says where the hero ended up.
std::vector<float> Walk(drive::Driver& driver, const std::string& from, const std::string& stick) {
  EXPECT_TRUE(driver.Execute("teleport " + from).value("ok", false)) << from;
  driver.Execute("wait 0.3");
  EXPECT_TRUE(driver.Execute("stick " + stick).value("ok", false)) << stick;
  return Position(driver.Execute("state"));
}

TEST_F(Island, EdgesAndCliffsHoldTheHeroAndTheRampTakesHimUp) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  EXPECT_EQ(Run(*driver, "state")["scene"], "BrisktorScene");
  Run(*driver, "stick 1 0 1");
  const auto moved = Position(Run(*driver, "state"));
  EXPECT_GT(moved[0], 3.5f);
  EXPECT_NEAR(moved[2], -8, 0.05);

  // West edge of the home meadow, at x = -55 there: the wall stops him on the grass.
  const auto west = Walk(*driver, "-48 0 2", "-1 0 3");
  EXPECT_GT(west[0], -55.5f);
  EXPECT_LT(west[0], -54.f);
  EXPECT_NEAR(west[1], 0, 0.1);

  // The hill's cliff face, beside its ramp: no way up but the ramp.
  const auto cliff = Walk(*driver, "27 0 38", "0 1 2");
  EXPECT_NEAR(cliff[0], 27, 0.3);
  EXPECT_GT(cliff[2], 42.f);
  EXPECT_LT(cliff[2], 43.f);
  EXPECT_NEAR(cliff[1], 0, 0.1);

  const auto ramp = Walk(*driver, "23 0 33", "0 1 3");
  EXPECT_NEAR(ramp[0], 23, 0.3);
  EXPECT_GT(ramp[2], 45.f);
  EXPECT_NEAR(ramp[1], 3, 0.1);

  // And off the hill's far side he does not fall: its wall holds him at the top.
  const auto top = Walk(*driver, "27 3 55", "0 1 3");
  EXPECT_NEAR(top[1], 3, 0.1);
  EXPECT_GT(top[2], 59.f);
  EXPECT_LT(top[2], 60.f);
}

TEST_F(Island, AnUnbuiltBridgeClosesItsGapFromEitherSide) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  struct Case {
    float x, z;
    const char* stick;
  } cases[] = {{36, -18, "0 -1 3"},  // Bridge_0_2 from home
               {36, -31, "0 1 3"},   // and from the quarry
               {24, 26, "1 0 3"},    // Bridge_0_1 from home
               {40, 26, "-1 0 3"}};  // and from the orchard
  for (const Case& c : cases) {
    const std::string from = fmt::format("{} 0 {}", c.x, c.z);
    const auto at = Walk(*driver, from, c.stick);
    EXPECT_NEAR(at[1], 0, 0.1) << from << ": the hero stays on the ground at the barrier";
    EXPECT_LT(std::abs(at[0] - c.x) + std::abs(at[2] - c.z), 6.f) << from << ": stopped before the gap";
  }
}

TEST_F(Island, OneSeedAndTheSameTouchesGiveTheSameGameWithOrWithoutShots) {
  const std::string shot =
      (ProfileDir().parent_path() / ("shot-" + std::to_string(::getpid()) + ".png")).string();
  auto play = [&](bool withShots) {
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
  const json plain = play(false);
  const json drawn = play(true);
  std::filesystem::remove(shot);
  EXPECT_EQ(plain, drawn);
}

// From the start, in each region and from high over the middle.
TEST_F(Island, EveryViewStaysWithinTheDrawBudget) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  const std::string shot = (ProfileDir() / "view.png").string();
  for (const char* place : {"0 0 -8", "40 0 -40", "60 0 30", "25 3 50", "-30 11.4 138", "90 8 100",
                            "110 8 180", "165 8 100", "38 8 192"}) {
    SCOPED_TRACE(place);
    Run(*driver, std::string("teleport ") + place);
    Run(*driver, "wait 0.5");
    const json answer = Run(*driver, "shot " + shot);
    EXPECT_LE(answer["draw_calls"].get<int>(), 150);
    EXPECT_LE(answer["triangles"].get<int>(), 150000);
    EXPECT_GT(answer["triangles"].get<int>(), 3000);
  }
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(Island, CommandsThatCannotRunFailWithAReason) {
  auto driver = MakeDriver();
  for (const char* line : {"fly 1", "wait", "wait -1", "tap NoSuchButton", "stick 1 0"}) {
    const json answer = driver->Execute(line);
    EXPECT_FALSE(answer.value("ok", true)) << line;
    EXPECT_FALSE(answer.value("error", "").empty()) << line;
  }
  EXPECT_TRUE(driver->AnyFailed());
}

}  // namespace
