#include "scenarios/DriverFixture.h"

namespace {

using nlohmann::json;

class Building : public DriverFixture {
 protected:
  static std::string Shot(const std::string& name) { return (ProfileDir() / name).string(); }
  // From the start (0, 0, -8) to the worker house's build spot, 4 m in front of its site (12, -2)
  // towards the village: (8, -2).
  static void WalkToTheWorkerHouseSpot(drive::Driver& driver) {
    Run(driver, "stick 0.8 0.6 2");
    Run(driver, "wait 0.3");
  }
};

// The worker house has been revealed (as the quest that asks for it does); the player pays part of
// it, the app goes to the background and is killed, and the next launch finds the payment as it was
// and finishes the house.
TEST_F(Building, AHalfPaidHouseSurvivesARestartAndIsBuiltByStandingOnItsSpot) {
  {
    auto driver = MakeDriver();
    Run(*driver, R"(pref QK.VW.CBS.RMK {"WorkerHouse": {"u_l": 0, "i_t_e": false, "c_g_t_d": null}})");
    Run(*driver, "wait 2");
    EXPECT_EQ(Construction(*driver, "WorkerHouse")["status"], "TriggerEnabled");
    Run(*driver, "give Wood 6");
    WalkToTheWorkerHouseSpot(*driver);
    Run(*driver, "wait 3");
    const json house = Construction(*driver, "WorkerHouse");
    EXPECT_EQ(house["paid"], (json{{"Wood", 6}}));
    EXPECT_EQ(house["level"], 0);
    EXPECT_FALSE(Run(*driver, "state")["goods"].contains("Wood"));
    Run(*driver, "shot " + Shot("build-half-paid.png"));
    Run(*driver, "background 5");
    Run(*driver, "kill");
  }
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  json house = Construction(*driver, "WorkerHouse");
  EXPECT_EQ(house["paid"], (json{{"Wood", 6}}));
  EXPECT_EQ(house["status"], "TriggerEnabled");
  EXPECT_FALSE(house["shown"]);

  Run(*driver, "give Wood 30");
  WalkToTheWorkerHouseSpot(*driver);
  Run(*driver, "wait 3");
  house = Construction(*driver, "WorkerHouse");
  EXPECT_EQ(house["status"], "Unlocked");
  EXPECT_EQ(house["level"], 1);
  EXPECT_TRUE(house["shown"]);
  EXPECT_EQ(Run(*driver, "state")["goods"]["Wood"], 27);
  Run(*driver, "shot " + Shot("build-done.png"));
  EXPECT_TRUE(Run(*driver, "state")["errors"].empty());
}

}  // namespace
