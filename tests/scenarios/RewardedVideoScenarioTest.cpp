/*
 * Shows a rewarded video twice over a running game, first closed early and then left to its end,
 * with both callbacks reporting into one list. The ad manager is initialized before the first
 * show.
 */
#include <filesystem>

#include "app/Game.h"
#include "scenarios/DriverFixture.h"
#include "services/ads/ADHelper.h"
#include "services/ads/ADManager.h"

namespace {

using TRVX::Ads::ADHelper;

class RewardedVideoScenarioTest : public DriverFixture {
 protected:
  static double GameTime(drive::Driver& driver) { return Run(driver, "state")["time"].get<double>(); }
};

TEST_F(RewardedVideoScenarioTest, TheVideoCoversTheGameStopsItsClockAndPaysOnlyWhenWatchedToTheEnd) {
  auto driver = MakeDriver();
  Run(*driver, "wait 3");
  TRVX::Ads::ADManager::Instance().Initialize(true);
  Run(*driver, "wait 0.5");

  // Comparing the whole list also catches a callback that fires twice or not at all.
  std::vector<bool> heard;
  ADHelper::TryShow(ADHelper::ManualADPlacementType::DoubleGold,
                    [&](bool rewarded) { heard.push_back(rewarded); });
  Run(*driver, "wait 0.5");
  // Taken once the video is up; the wait that follows passes for the driver but must add nothing
  // to the game's time.
  const double before = GameTime(*driver);
  Run(*driver, "wait 1");
  EXPECT_DOUBLE_EQ(GameTime(*driver), before) << "game time stands still behind the video";
  const auto shot = std::filesystem::temp_directory_path() / "brisktor-rewarded-video.png";
  Run(*driver, "shot " + shot.string());
  Run(*driver, "tap CloseButton");
  Run(*driver, "wait 0.5");
  EXPECT_EQ(heard, std::vector<bool>{false}) << "closed early: no reward";
  EXPECT_GT(GameTime(*driver), before) << "the clock runs again";

  ADHelper::TryShow(ADHelper::ManualADPlacementType::DoubleGold,
                    [&](bool rewarded) { heard.push_back(rewarded); });
  Run(*driver, "wait 7");
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
