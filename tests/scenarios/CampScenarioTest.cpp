#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include "combat/enemy/EnemyModel.h"

#include "DriverFixture.h"
#include "FightMoves.h"
#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/player/PlayerPresenter.h"
#include "economy/camp/Box.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampPresenter.h"
#include "economy/camp/DoorPresenter.h"
#include "economy/camp/OpenCampManager.h"
#include "economy/camp/OpenCampPresenter.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"

// The camps played in the real game: the hero walks in by the stick and fights with its sword.
// With BRISKTOR_SHOT_DIR set, the fights and the result dialog are kept there as camp_*.png.
namespace {

using fight_moves::FightOut;
using fight_moves::WalkTo;
using nlohmann::json;

class CampScenario : public DriverFixture {
 protected:
  // On a profile past the tutorial, a warrior with a sword: what a player has when the camps open.
  void Prepare(drive::Driver& driver) {
    fight_moves::ArmAsWarrior(driver);
    ASSERT_TRUE(GameCenter::Instance()->GetQuestsManager().earlyAccessFinished);
  }

  static void Shot(drive::Driver& driver, const std::string& name) {
    if (const char* dir = std::getenv("BRISKTOR_SHOT_DIR"))
      Run(driver, "shot " + (std::filesystem::path(dir) / ("camp_" + name + ".png")).string());
  }
};

TEST_F(CampScenario, TheGuardsOfAnOpenCampFallAndItsTreasureOpensToTheTouch) {
  auto driver = MakeDriver();
  Prepare(*driver);
  GameCenter& root = *GameCenter::Instance();
  const int coinsBefore = Run(*driver, "state")["goods"].value("Coin", 0);
  // From home the camp is in view already; come back to it from afar.
  Run(*driver, "teleport 20 0 -30");
  Run(*driver, "wait 0.5");
  EnemyArea* area = root.GetCreatureManager().GetEnemyArea("OpenCamp_0_0");
  ASSERT_NE(area, nullptr);
  ASSERT_FALSE(area->IsPlayerInGenArea());
  Run(*driver, "teleport 0.2 0 22");
  WalkTo(*driver, 0.2f, 30.f);
  ASSERT_EQ(area->Enemies().size(), 3u) << "the guards stand when the hero comes near";
  OpenCampPresenter* camp = root.GetOpenCampManager().OpenCampDict.Find("OpenCamp_0_0")->Get();
  ASSERT_NE(camp, nullptr);
  EXPECT_TRUE(camp->box->IsLocked());
  Run(*driver, "wait 1");
  Shot(*driver, "open_fight");
  ASSERT_TRUE(FightOut(*driver, "OpenCamp_0_0", 60));
  Run(*driver, "wait 1.5");
  EXPECT_FALSE(camp->box->IsLocked());
  EXPECT_TRUE(root.GetOpenCampManager().IsBoxWaiting("OpenCamp_0_0"));
  const engine::Vec3 box = root.GetOpenCampManager().GetBoxPos("OpenCamp_0_0");
  WalkTo(*driver, box.x, box.z - 1.2f, 0.6f);
  WalkTo(*driver, box.x, box.z, 0.8f, 4);
  Run(*driver, "wait 2.5");
  Shot(*driver, "open_treasure");
  EXPECT_TRUE(camp->box->IsOpened());
  const json state = Run(*driver, "state");
  EXPECT_GT(state["goods"].value("Coin", 0), coinsBefore + 30) << "the loot of the dead and of the box";
  EXPECT_GE(state["goods"].value("Wood", 0), 10);
  EXPECT_FALSE(root.GetOpenCampManager().IsBoxWaiting("OpenCamp_0_0"));
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

TEST_F(CampScenario, AClosedCampShutsItsGateOnTheHeroSendsItsWavesAndPaysThroughTheResultDialog) {
  auto driver = MakeDriver();
  Prepare(*driver);
  GameCenter& root = *GameCenter::Instance();
  // Camp_1_1's gate faces the camera: its site is the spot before the gate.
  Run(*driver, "teleport 79 8 59.5");
  Run(*driver, "wait 1.5");
  CampPresenter* camp = root.GetCampManager().GetCamp("Camp_1_1");
  ASSERT_NE(camp, nullptr);
  ASSERT_NE(camp->CurCampSo(), nullptr);
  EXPECT_EQ(camp->CurCampSo()->CampLevel, "1");
  EnemyArea* area = root.GetCreatureManager().GetEnemyArea("Camp_1_1");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->Enemies().size(), 3u) << "the guards";
  EXPECT_TRUE(camp->FirstDoor()->IsOpen());
  Shot(*driver, "closed_gate");
  WalkTo(*driver, 79, 66);
  EXPECT_FALSE(camp->FirstDoor()->IsOpen()) << "the gate shuts behind the hero";
  EXPECT_TRUE(camp->NeedGenEnemy);
  EXPECT_EQ(camp->CurLevelTotalCount(), 6);
  Run(*driver, "wait 2");
  Shot(*driver, "closed_fight");
  // Wave after wave until the level's six and the guards are down.
  for (int round = 0; round < 8 && camp->CurCampSo() && camp->CurCampSo()->CampLevel == "1"; ++round) {
    FightOut(*driver, "Camp_1_1", 20);
    Run(*driver, "wait 1.5");
  }
  ASSERT_NE(camp->CurCampSo(), nullptr);
  EXPECT_EQ(camp->CurCampSo()->CampLevel, "2");
  EXPECT_EQ(root.GetCampManager().ClearLevel("Camp_1_1"), 1);
  EXPECT_TRUE(camp->FirstDoor()->IsOpen());
  Run(*driver, "wait 1.5");
  Shot(*driver, "result");
  json state = Run(*driver, "state");
  ASSERT_NE(std::find(state["dialogs"].begin(), state["dialogs"].end(), "CampResultDialog"),
            state["dialogs"].end())
      << state["dialogs"].dump();
  const int coins = state["goods"].value("Coin", 0);
  EXPECT_GE(state["goods"].value("Wood", 0), 40) << "the level's goods arrive at once";
  Run(*driver, "tap GetButton");
  driver->Execute("tap GetButton");  // a second tap while it fades pays nothing
  Run(*driver, "wait 1");
  state = Run(*driver, "state");
  EXPECT_EQ(state["goods"].value("Coin", 0), coins + 150) << "the coins come once, through the dialog";
  // The next level waits for the close-door trigger and its minute.
  EXPECT_EQ(*root.GetCampManager().AllCampRefreshTimeDict.Find("Camp_1_1"), CampManager::REFRESH_NEVER);
  // Out through the gate: it shuts behind the hero and counts a minute down on its face.
  WalkTo(*driver, 79, 60);
  Run(*driver, "wait 1.2");
  EXPECT_FALSE(camp->FirstDoor()->IsOpen());
  ASSERT_TRUE(camp->countDownObj->ActiveSelf());
  // The trigger shuts the gate the moment the hero passes it, however soon after the fight.
  const std::string label = camp->countDownText->text;
  EXPECT_TRUE(label.size() == 5 && label.starts_with("00:5")) << label;
  Shot(*driver, "countdown");
  EXPECT_TRUE(area->Enemies().empty()) << "no guards while the camp refreshes";
  for (int second = 0; second < 61 && !camp->FirstDoor()->IsOpen(); ++second) Run(*driver, "wait 1");
  EXPECT_TRUE(camp->FirstDoor()->IsOpen());
  EXPECT_FALSE(camp->countDownObj->ActiveSelf());
  Run(*driver, "wait 1");
  EXPECT_EQ(area->Enemies().size(), 3u) << "the second level's guards";
  state = Run(*driver, "state");
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

}  // namespace
