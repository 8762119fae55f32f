#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "app/Game.h"
#include "combat/CreatureManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/prologue/EarlyAccessBridgePresenter.h"
#include "shell/prologue/EarlyAccessFightTriggerPresenter.h"
#include "shell/prologue/EarlyAccessNpcBuildPresenter.h"
#include "shell/prologue/Princess.h"

// The prologue's staging, played by the bot from a fresh profile, and what is left of it once
// the prologue is over.
namespace {

class Prologue : public DriverFixture {};

template <class T>
T* Find(drive::Driver& driver) {
  for (T* found : driver.GetGame().Ctx().GetWorld().FindAll<T>(true)) return found;
  return nullptr;
}

TEST_F(Prologue, ThePrincessRunsOffAtTheFirstSpotAndTheVillagersStandAbout) {
  auto driver = MakeDriver(1, 0);
  Run(*driver, "wait 1");
  auto* villagers = Find<EarlyAccessNpcBuildPresenter>(*driver);
  ASSERT_NE(villagers, nullptr);
  EXPECT_TRUE(villagers->GetObject().ActiveInHierarchy());
  EXPECT_EQ(villagers->GetObject().Children().size(), EarlyAccessNpcBuildPresenter::kPlacements.size());

  // After the first steps the camera shows the first spot: the princess is there and runs off.
  Run(*driver, "play 2");
  QuestsManager& quests = GameCenter::Instance()->GetQuestsManager();
  auto* trigger = Find<EarlyAccessFightTriggerPresenter>(*driver);
  ASSERT_NE(trigger, nullptr);
  for (int i = 0;
       i < 200 && !(quests.CurrentQuestItemModel() && quests.CurrentQuestItemModel()->QuestID == "3"); ++i)
    Run(*driver, "wait 0.1");
  Run(*driver, "wait 0.2");
  ASSERT_NE(trigger->CreatedPrincess(), nullptr);
  EXPECT_TRUE(trigger->CreatedPrincess()->IsRunning());

  // The bot walks there by the arrow; the trigger records the spot and steps aside.
  Run(*driver, "play 4");
  // Stored encrypted, read back as its text.
  EXPECT_EQ(Run(*driver, "pref QK.VW.QM.specific_position_1")["value"], "1");
  EXPECT_FALSE(trigger->GetObject().ActiveSelf());
  EXPECT_EQ(trigger->CreatedPrincess(), nullptr);
  EXPECT_TRUE(villagers->GetObject().ActiveInHierarchy());
}

TEST_F(Prologue, AfterTheFallTheBridgeIsGoneForGoodAndTheVillagersWithIt) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  EXPECT_EQ(Find<EarlyAccessBridgePresenter>(*driver), nullptr);
  auto* villagers = Find<EarlyAccessNpcBuildPresenter>(*driver);
  ASSERT_NE(villagers, nullptr);
  EXPECT_FALSE(villagers->GetObject().ActiveSelf());
}

// Quit on the bridge after its spot is reached: the next launch goes on with the fall, which the
// lent hunter plays before the wipe takes him home.
TEST_F(Prologue, ARelaunchOnTheBridgeGoesOnWithTheFallAsTheLentHunter) {
  auto driver = MakeDriver(1, 0);
  Run(*driver, "play 6");
  Run(*driver, "relaunch");
  Run(*driver, "wait 4");
  const nlohmann::json state = Run(*driver, "state");
  EXPECT_EQ(state["errors"], nlohmann::json::array());
  EXPECT_TRUE(GameCenter::Instance()->GetQuestsManager().QuestIDFinished("7")) << state["quest"].dump();
  EXPECT_NEAR(state["player"]["position"][2].get<float>(), -8.f, 0.5f) << "home after the wipe";
}

// The prologue lends the hunter and his bow; saved state keeps the hero's own career and weapons.
TEST_F(Prologue, TheLentHunterAndHisBowAreNotSaved) {
  using Keys = CreatureManager::Keys;
  const std::string own = R"({"None":0})";
  auto driver = MakeDriver(1, 0);
  Run(*driver, std::string("pref ") + Keys::PLAYER_WEAPON_FOR_EACH_CAREER + " " + own);
  Run(*driver, "wait 1");
  const nlohmann::json lent = Run(*driver, "state")["player"];
  ASSERT_EQ(lent["career"], "Hunter");
  ASSERT_EQ(lent["weapon"], "Bow_1");
  Run(*driver, "relaunch");
  Run(*driver, "wait 1");
  EXPECT_EQ(Run(*driver, "state")["player"]["career"], "Hunter") << "lent again";
  const nlohmann::json weapons =
      Run(*driver, std::string("pref ") + Keys::PLAYER_WEAPON_FOR_EACH_CAREER)["value"];
  EXPECT_EQ(nlohmann::json::parse(weapons.get<std::string>()), nlohmann::json::parse(own));
  EXPECT_EQ(Run(*driver, std::string("pref ") + Keys::PLAYER_CAREER)["value"], "None");
}

}  // namespace
