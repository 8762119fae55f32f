#include <gtest/gtest.h>

#include <cmath>

#include "DriverFixture.h"
#include "app/Game.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "progression/arena/ArenaTransitionDialog.h"
#include "shell/dialog/DialogManager.h"
#include "shell/prologue/EarlyAccessBridgePresenter.h"

// The end of the tutorial, played by the bot from the resume point after the first fight: the
// princess runs across the rope bridge, it breaks under the hero, the wipe takes him home and
// he wakes there to the chat.
namespace {

class TutorialEnd : public DriverFixture {};

TEST_F(TutorialEnd, TheBridgeBreaksTheWipeTakesTheHeroHomeAndHeWakesThere) {
  auto driver = MakeDriver(1, 5);
  Run(*driver, "wait 2");
  EarlyAccessBridgePresenter* bridge =
      driver->GetGame().Ctx().GetWorld().FindFirst<EarlyAccessBridgePresenter>();
  ASSERT_NE(bridge, nullptr);
  Run(*driver, "wait 2");
  ASSERT_NE(bridge->CreatedPrincess(), nullptr);
  // She set off from 2 m short of the spot, across the bridge.
  EXPECT_GT(bridge->CreatedPrincess()->GetObject().Position().x, 28.6f);

  Run(*driver, "play 6");
  EXPECT_TRUE(bridge->HasAnimated());
  Run(*driver, "play 7");
  // The move home happens behind the covered screen; the wipe then opens and goes.
  EXPECT_TRUE(DialogManager::IsDialogShowing<ArenaTransitionDialog>());
  Run(*driver, "wait 2");
  EXPECT_FALSE(DialogManager::IsDialogShowing<ArenaTransitionDialog>());
  EXPECT_FALSE(bridge->GetObject().ActiveSelf());
  const auto home = Run(*driver, "state")["player"]["position"];
  EXPECT_LT(std::hypot(home[0].get<float>(), home[2].get<float>() + 8), 1.f);

  Run(*driver, "play 8");
  EXPECT_EQ(Run(*driver, "state")["errors"], nlohmann::json::array());
}

// The whole tutorial from an empty profile, by touch alone: the walk, the camp fight behind its
// shut gate, the bridge and the wake-up at home.
TEST_F(TutorialEnd, TheBotPlaysTheWholeTutorialFromAnEmptyProfile) {
  auto driver = MakeDriver(1, 0);
  Run(*driver, "play 8");
  const auto state = Run(*driver, "state");
  EXPECT_EQ(state["errors"], nlohmann::json::array());
  EXPECT_EQ(state["quest"]["id"], "9");
  const auto home = state["player"]["position"];
  EXPECT_LT(std::hypot(home[0].get<float>(), home[2].get<float>() + 8), 10.f);
}

}  // namespace
