#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "WarriorFixture.h"
#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "foundation/TimeManager.h"
#include "foundation/sound/SoundPresenter.h"
#include "progression/quest/QuestsManager.h"
#include "progression/tower/CountDownUIPresenter.h"
#include "progression/tower/Tower.h"
#include "progression/tower/TowerManager.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/camera/CameraHelper.h"
#include "shell/camera/CameraPresenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/UIManager.h"
#include "world/fog/Fog.h"
#include "world/fog/FogManager.h"

// The towers played by touch in the real game: the hero walks up to the first tower, holds its
// circle while the caves pour enemies out, or walks away and loses it. With BRISKTOR_SHOT_DIR set,
// the defence, the countdown and the victory dialog are kept there as tower_*.png.
namespace {

using nlohmann::json;

constexpr const char* kTower = "Tower_1";

class TowerScenario : public WarriorFixture {
 protected:
  // A warrior with a good sword, standing a few steps south of the tower.
  static void PrepareByTower(drive::Driver& driver) {
    Prepare(driver);
    const engine::Vec3 tower = Tower1().GetObject().Position();
    Run(driver, "teleport " + std::to_string(tower.x) + " 0 " + std::to_string(tower.z - 9));
    Run(driver, "wait 1");
  }

  static Tower& Tower1() {
    return *GameCenter::Instance()->GetTowerManager().TowerDict().Find(kTower)->Get();
  }
  static PlayerPresenter& Player() { return *CurrentPlayer(); }
  static CountDownUIPresenter& CountDown() {
    return *GameCenter::Instance()->GetUIManager().GetCountDownUIPresenter();
  }

  static void Shot(drive::Driver& driver, const std::string& name) {
    if (const char* dir = std::getenv("BRISKTOR_SHOT_DIR"))
      Run(driver, "shot " + (std::filesystem::path(dir) / ("tower_" + name + ".png")).string());
  }

  static float DistanceToTower() {
    const engine::Vec3 a = Player().GetObject().Position();
    const engine::Vec3 b = Tower1().GetObject().Position();
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
  }

  // Up to the tower's door: into its trigger, where the start countdown begins.
  void WalkIntoTrigger(drive::Driver& driver) {
    const engine::Vec3 tower = Tower1().GetObject().Position();
    WalkTo(driver, tower.x, tower.z - 3.2f, 0.6f);
  }

  // Holds the circle near the tower for the seconds: the sword swings at whatever comes close;
  // the hero's life is not what is tried here.
  static void Hold(drive::Driver& driver, float seconds) {
    const engine::Vec3 tower = Tower1().GetObject().Position();
    for (float t = 0; t < seconds && !Tower1().IsFinished(); t += 0.5f) {
      if (DistanceToTower() > 6) WalkTo(driver, tower.x, tower.z - 3.5f, 1.5f, 4);
      Run(driver, "wait 0.5");
      Player().Model()->HP = Player().Model()->MaxHP;
    }
  }

  // After a fight that ended one way or another: nothing of it is left on the player's screen.
  static void ExpectEverydayPlay(drive::Driver& driver) {
    Run(driver, "wait 2.5");
    GameCenter& root = *GameCenter::Instance();
    EXPECT_FALSE(root.GetTowerManager().IsInTowerFighting());
    const CameraPresenter* rig = CameraHelper::Presenter();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->RelativelyPosition(), CameraHelper::RelativelyPositionNormal);
    EXPECT_FLOAT_EQ(rig->FollowRate(), 1.f);
    EXPECT_TRUE(rig->IsFollowingPlayer());
    EXPECT_TRUE(rig->NeedFollow());
    EXPECT_FALSE(rig->IsTowerFlowPos());
    EXPECT_FLOAT_EQ(root.GetTimeManager().CurrentTimeScale(), 1.f);
    EXPECT_FALSE(CountDown().IsShowing());
    const engine::AudioClip* music = SoundPresenter::Instance()->CurrentBGM();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Key(), GameConstant::Sound::BGM::FOREST);
    EXPECT_TRUE(CameraHelper::UICamera()->ActiveSelf()) << "the HUD is drawn";
  }

  // Into the trigger and through the start countdown until the defence runs.
  void StartDefence(drive::Driver& driver) {
    WalkIntoTrigger(driver);
    Run(driver, "wait 0.2");
    ASSERT_TRUE(Tower1().IsPreparing());
    ASSERT_TRUE(CountDown().IsShowing());
    EXPECT_EQ(CountDown().countDown->text, "3");
    EXPECT_EQ(CountDown().countDownHint->text, "Starting in");
    EXPECT_FALSE(CountDown().giveUpHintObj->ActiveSelf());
    Shot(driver, "start_countdown");
    Run(driver, "wait 3.5");
    ASSERT_TRUE(Tower1().IsFighting());
    EXPECT_FALSE(CountDown().IsShowing());
    EXPECT_TRUE(GameCenter::Instance()->GetTowerManager().IsInTowerFighting());
    EXPECT_EQ(SoundPresenter::Instance()->CurrentBGM()->Key(), GameConstant::Sound::BGM::CAMP_BGM);
  }
};

TEST_F(TowerScenario, AHeldCircleWinsTheTowerItsGoodsTheFogAndTheFenceAndItStaysWonAfterARelaunch) {
  int coins = 0;
  {
    auto driver = MakeDriver();
    PrepareByTower(*driver);
    GameCenter& root = *GameCenter::Instance();
    ASSERT_FALSE(root.GetTowerManager().IsTowerFinished(kTower));
    const json before = Run(*driver, "state");
    StartDefence(*driver);
    Hold(*driver, 8);
    EnemyArea* area = root.GetCreatureManager().GetEnemyArea(kTower);
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->Enemies().empty()) << "the caves send enemies";
    EXPECT_LT(Tower1().CurrentDistance(), 13.f) << "the circle shrinks";
    Shot(*driver, "defence");
    Hold(*driver, 70);
    ASSERT_TRUE(Tower1().IsFinished());
    EXPECT_TRUE(root.GetTowerManager().IsTowerFinished(kTower));
    EXPECT_EQ(root.GetCreatureManager().GetEnemyArea(kTower), nullptr) << "its enemies are gone for good";
    EXPECT_EQ(root.GetFogManager().GetFog()->FogCount(), 0) << "the whole island is clear of fog";
    json state = Run(*driver, "state");
    const auto fence = std::find_if(state["constructions"].begin(), state["constructions"].end(),
                                    [](const json& c) { return c["id"] == "MountFence"; });
    ASSERT_NE(fence, state["constructions"].end());
    EXPECT_NE((*fence)["status"], "NotDisplayed") << "the mount fence is revealed";
    EXPECT_GE(state["goods"].value("Wood", 0), before["goods"].value("Wood", 0) + 60);
    EXPECT_GE(state["goods"].value("WeaponLv1Stone", 0), before["goods"].value("WeaponLv1Stone", 0) + 1);
    // The camera tours the cleared fog, then the victory dialog opens.
    Run(*driver, "wait 5");
    EXPECT_FALSE(CameraHelper::Presenter()->NeedFollow()) << "the fog tour flies over the island";
    Shot(*driver, "fog_tour");
    Run(*driver, "wait 8");
    state = Run(*driver, "state");
    ASSERT_NE(std::find(state["dialogs"].begin(), state["dialogs"].end(), "TowerVictoryDialog"),
              state["dialogs"].end())
        << state["dialogs"].dump();
    Run(*driver, "wait 1.5");
    Shot(*driver, "victory");
    coins = state["goods"].value("Coin", 0);
    Run(*driver, "tap GetButton");
    driver->Execute("tap GetButton");  // a second tap while it fades pays nothing
    Run(*driver, "wait 1");
    state = Run(*driver, "state");
    coins += 300;
    EXPECT_EQ(state["goods"].value("Coin", 0), coins) << "the tower's coins, once";
    ExpectEverydayPlay(*driver);
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    Run(*driver, "background 5");
    Run(*driver, "kill");
  }
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  GameCenter& root = *GameCenter::Instance();
  EXPECT_TRUE(root.GetTowerManager().IsTowerFinished(kTower));
  EXPECT_TRUE(Tower1().IsFinished());
  EXPECT_EQ(root.GetCreatureManager().GetEnemyArea(kTower), nullptr);
  EXPECT_EQ(Run(*driver, "state")["goods"].value("Coin", 0), coins);
  // A won tower starts nothing again.
  Run(*driver, "teleport " + std::to_string(Tower1().GetObject().Position().x) + " 0 " +
                   std::to_string(Tower1().GetObject().Position().z - 9));
  Run(*driver, "wait 1");
  WalkIntoTrigger(*driver);
  Run(*driver, "wait 4");
  EXPECT_FALSE(Tower1().IsPreparing());
  EXPECT_FALSE(Tower1().IsFighting());
  EXPECT_FALSE(CountDown().IsShowing());
  Shot(*driver, "won");
  // The second tower, on the highlands, fights on its own with the island clear of fog.
  Tower& second = *root.GetTowerManager().TowerDict().Find("Tower_2")->Get();
  const engine::Vec3 at = second.GetObject().Position();
  Run(*driver,
      "teleport " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z - 9));
  Run(*driver, "wait 1");
  WalkTo(*driver, at.x, at.z - 3.2f, 0.6f);
  Run(*driver, "wait 4");
  ASSERT_TRUE(second.IsFighting());
  EXPECT_EQ(root.GetTowerManager().TowerFightingID(), "Tower_2");
  for (int i = 0; i < 16; ++i) {
    Run(*driver, "wait 0.5");
    Player().Model()->HP = Player().Model()->MaxHP;
  }
  EXPECT_FALSE(root.GetCreatureManager().GetEnemyArea("Tower_2")->Enemies().empty());
  Shot(*driver, "defence_highlands");
}

TEST_F(TowerScenario, SixSecondsOutsideTheCircleGiveTheTowerUpAndItCanBeStartedAfresh) {
  auto driver = MakeDriver();
  PrepareByTower(*driver);
  GameCenter& root = *GameCenter::Instance();
  StartDefence(*driver);
  Hold(*driver, 6);
  const engine::Vec3 tower = Tower1().GetObject().Position();
  // Out of the circle: the give-up countdown starts from 6 with its extra hint.
  WalkTo(*driver, tower.x, tower.z - Tower1().CurrentDistance() - 3, 0.8f);
  Run(*driver, "wait 0.1");
  ASSERT_TRUE(CountDown().IsShowing());
  EXPECT_EQ(CountDown().countDownHint->text, "Giving up in");
  EXPECT_TRUE(CountDown().giveUpHintObj->ActiveSelf());
  EXPECT_GE(std::stoi(CountDown().countDown->text), 5);
  Shot(*driver, "give_up_countdown");
  // Back in before it runs out: the countdown goes.
  WalkTo(*driver, tower.x, tower.z - 5, 1.f);
  Run(*driver, "wait 0.1");
  EXPECT_FALSE(CountDown().IsShowing());
  EXPECT_TRUE(Tower1().IsFighting());
  // Out again, and the 6 s run out.
  WalkTo(*driver, tower.x, tower.z - Tower1().CurrentDistance() - 3, 0.8f);
  Run(*driver, "wait 3");
  EXPECT_TRUE(Tower1().IsFighting());
  Run(*driver, "wait 3.5");
  EXPECT_FALSE(Tower1().IsFighting());
  EXPECT_FALSE(Tower1().IsFinished());
  EXPECT_FALSE(root.GetTowerManager().IsTowerFinished(kTower));
  EXPECT_FLOAT_EQ(Tower1().CurrentDuration(), 0.f);
  EnemyArea* area = root.GetCreatureManager().GetEnemyArea(kTower);
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->Enemies().empty()) << "the tower's enemies go";
  ExpectEverydayPlay(*driver);
  // Another go from the start.
  StartDefence(*driver);
  EXPECT_LT(Tower1().CurrentProgress(), 0.1f);
  const json state = Run(*driver, "state");
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

TEST_F(TowerScenario, DyingOrGoingToTheBackgroundMidDefenceLeavesTheGameAsItWas) {
  auto driver = MakeDriver();
  PrepareByTower(*driver);
  StartDefence(*driver);
  Hold(*driver, 4);
  // Away and back: the defence goes on where it was.
  Run(*driver, "background 30");
  Run(*driver, "wait 0.5");
  EXPECT_TRUE(Tower1().IsFighting());
  // Struck down: the slow close-up, then home by the revive dialog's home button gives it up.
  Player().ChangeHP(0);  // a blow in good health leaves a sliver
  Player().ChangeHP(0);
  Run(*driver, "wait 2");
  ASSERT_FALSE(Player().IsAlive());
  Shot(*driver, "fallen");
  Run(*driver, "wait 4");
  Run(*driver, "tap HomeButton");
  Run(*driver, "wait 0.5");
  EXPECT_FALSE(Tower1().IsFighting());
  EXPECT_FALSE(Tower1().IsFinished());
  ExpectEverydayPlay(*driver);
  const json state = Run(*driver, "state");
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

}  // namespace
