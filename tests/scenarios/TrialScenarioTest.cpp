/*
 * Plays the endless trial through driver commands and checks it by reading the live game objects
 * in the same process. Each test makes a driver, lets Prepare put the armed hero by the gate, and
 * then walks him into the circle, which starts the run. WalkTo and FightUntil are closed loops:
 * they read positions, send a short stick push or wait, and read again. The helpers keep no state
 * of their own and look the trial and the hero up afresh at each call, so they need a launched
 * game and follow a relaunch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "DriverFixture.h"
#include "FightMoves.h"
#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/TimeManager.h"
#include "foundation/sound/SoundPresenter.h"
#include "progression/trial/EndlessTrailResultDialog.h"
#include "progression/trial/EndlessTrial.h"
#include "progression/trial/EndlessTrialBillboardPresenter.h"
#include "progression/trial/EndlessTrialManager.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/camera/CameraHelper.h"
#include "shell/camera/CameraPresenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/tips/SlidingRewardBarPresenter.h"
#include "world/fog/FogManager.h"

// The endless trial played in the real game: the hero walks into the circle by the stick and
// fights with its sword. With BRISKTOR_SHOT_DIR set, the board, a fight and the result dialog
// are kept there as trial_*.png.
namespace {

using nlohmann::json;

// Ground position the tests walk to to start a run. It lies about 11.5 units from (154.5, 101),
// where Prepare leaves the hero, so entering takes a real walk.
constexpr float kMiddleX = 166, kMiddleZ = 102;

class TrialScenario : public DriverFixture {
 protected:
  // Past the tutorial, a warrior with a sword by the trial's gate, the isle clear of fog.
  static void Prepare(drive::Driver& driver) {
    Run(driver, "wait 2");
    GameCenter& root = *GameCenter::Instance();
    Run(driver, "teleport -5.8 0 -5");  // the warrior's hat stand by the statue
    Run(driver, "stick 0 1 0.5");
    Run(driver, "wait 1.5");
    root.GetCreatureManager().Player()->ChangeWeapon(
        SOCenter::Instance().WeaponSoCenter().GetWeaponModel("Sword_3"));
    root.GetFogManager().ClearAllFog();
    Run(driver, "teleport 154.5 8 101");
    Run(driver, "wait 1.5");
  }

  static EndlessTrial& Trial() { return *GameCenter::Instance()->GetEndlessTrialManager().GetEndlessTrial(); }
  static PlayerPresenter& Player() { return *CurrentPlayer(); }
  static engine::Object& Find(const char* path) {
    engine::Object* found = engine::Context::Current().GetWorld().FindByPath(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  // A state without a Coin entry counts as 0 coins.
  static int Coins(drive::Driver& driver) { return Run(driver, "state")["goods"].value("Coin", 0); }
  static bool Showing(drive::Driver& driver, const std::string& dialog) {
    const json dialogs = Run(driver, "state")["dialogs"];
    return std::find(dialogs.begin(), dialogs.end(), dialog) != dialogs.end();
  }

  // Sends no command when the variable is unset, so the checks must not depend on a shot having
  // been taken.
  static void Shot(drive::Driver& driver, const std::string& name) {
    if (const char* dir = std::getenv("BRISKTOR_SHOT_DIR"))
      Run(driver, "shot " + (std::filesystem::path(dir) / ("trial_" + name + ".png")).string());
  }

  // Aims again from the hero's current position before each push, so knocks and slides are
  // corrected. Height is ignored. After 60 pushes of 0.25 it returns without a failure, so callers
  // check the trial's state to learn whether he arrived.
  static void WalkTo(drive::Driver& driver, float x, float z, float near = 1.f) {
    for (int i = 0; i < 60; ++i) {
      const engine::Vec3 at = Player().GetObject().Position();
      const engine::Vec2 d(x - at.x, z - at.z);
      if (glm::length(d) < near) return;
      // The return above leaves a distance of at least `near`, so with a positive `near` there is
      // no zero vector to normalize.
      const engine::Vec2 dir = glm::normalize(d);
      Run(driver, "stick " + std::to_string(dir.x) + " " + std::to_string(dir.y) + " 0.25");
    }
  }

  // Fights the nearest trial enemy, hale, until the trial plays wave `wave`.
  static bool FightUntilWave(drive::Driver& driver, int wave, float seconds) {
    // Compares with >= because the condition is polled only between turns, and the wave may have
    // moved past the wanted one by then.
    return FightUntil(
        driver, [wave] { return Trial().CurrentWaveIndex() >= wave; }, seconds);
  }

  // Every turn spends 0.5 of game time whichever branch it takes, so `seconds` is a budget of game
  // time: 120 gives 240 turns. Keep the branches equal in length if one is changed.
  static bool FightUntil(drive::Driver& driver, const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += 0.5f) {
      if (done()) return true;
      // Refilled each turn so that a long fight does not end in the hero's death, which would end
      // the run too.
      Player().Model()->HP = Player().Model()->MaxHP;
      const EnemyArea* area = Trial().GetEnemyArea();
      // Between spawns there is no nearest enemy to walk to, so the turn is only waited out.
      if (area->Enemies().empty()) {
        Run(driver, "wait 0.5");
        continue;
      }
      const engine::Vec3 at = Player().GetObject().Position();
      const engine::Vec3 to = fight_moves::NearestEnemy(*area, at)->GetObject().Position() - at;
      // Distance on the ground alone. An enemy offset by (3, 4) is 5 away, so the stick is pushed
      // to (0.6, 0.8) for 0.2 and the hero then stands for 0.3.
      if (glm::length(glm::vec2(to.x, to.z)) > 1.6f) {
        const engine::Vec2 dir = glm::normalize(engine::Vec2(to.x, to.z));
        Run(driver, "stick " + std::to_string(dir.x) + " " + std::to_string(dir.y) + " 0.2");
        Run(driver, "wait 0.3");
      } else {
        Run(driver, "wait 0.5");  // the sword swings by itself at whoever stands in reach
      }
    }
    return false;
  }

  // After a run: the camera follows the hero from its usual height at full speed, the HUD
  // shows the quest panel and no wave count, and the island music plays.
  static void ExpectBackToNormal(drive::Driver& driver) {
    Run(driver, "wait 2.5");  // the music's cross-fade
    GameCenter& root = *GameCenter::Instance();
    const CameraPresenter& rig = *CameraHelper::Presenter();
    EXPECT_TRUE(rig.IsFollowingPlayer());
    EXPECT_FALSE(rig.IsCampFlowPos());
    EXPECT_FLOAT_EQ(root.GetTimeManager().CurrentTimeScale(), 1.f);
    EXPECT_FALSE(Find("HUD/Top/ArenaProgress").ActiveSelf());
    EXPECT_FLOAT_EQ(Find("HUD/Top/TipIsland").Get<engine::ui::CanvasGroup>()->alpha, 1.f);
    EXPECT_FLOAT_EQ(Find("HUD").Get<engine::ui::CanvasGroup>()->alpha, 1.f);
    EXPECT_EQ(SoundPresenter::Instance()->MainBGMAudioSource()->clip, GameConstant::Sound::BGM::FOREST);
    EXPECT_TRUE(Run(driver, "state")["errors"].empty());
  }
};

TEST_F(TrialScenario, ADeathEndsTheRunWithItsRewardPaidOnceAndTheBestWaveOutlivesARelaunch) {
  auto driver = MakeDriver();
  Prepare(*driver);
  // Belongs to this launch; after the relaunch below the manager is fetched again through
  // Instance.
  EndlessTrialManager& manager = GameCenter::Instance()->GetEndlessTrialManager();
  ASSERT_NE(manager.GetEndlessTrial(), nullptr);
  EXPECT_EQ(manager.HistoryBestWaveIndex, 0);
  // The board by the gate tells where a run starts.
  auto& board = *Find("EndlessTrialSite/Board").Get<EndlessTrialBillboardPresenter>();
  EXPECT_TRUE(board.billboardObj->ActiveSelf());
  EXPECT_EQ(board.bestWave->text, "0");
  EXPECT_EQ(board.startWave->text, "1");
  Run(*driver, "wait 1");
  Shot(*driver, "board");

  WalkTo(*driver, kMiddleX, kMiddleZ, 3);
  ASSERT_EQ(Trial().CurrentState(), EndlessTrial::State::Trialing);
  EXPECT_EQ(Trial().CurrentWaveIndex(), 1);
  EXPECT_TRUE(Find("HUD/Top/ArenaProgress").ActiveSelf());
  // Looks at the last character alone, so the label's wording does not matter. This suits
  // single-digit waves.
  EXPECT_EQ(Find("HUD/Top/ArenaProgress/Label").Get<engine::ui::Text>()->text.back(), '1');
  EXPECT_FLOAT_EQ(Find("HUD/Top/TipIsland").Get<engine::ui::CanvasGroup>()->alpha, 0.f);
  ASSERT_TRUE(FightUntilWave(*driver, 3, 120));
  EXPECT_EQ(Find("HUD/Top/ArenaProgress/Label").Get<engine::ui::Text>()->text.back(), '3');
  Run(*driver, "wait 3");
  Shot(*driver, "fight");

  // Worn down in wave 3 or later: up again at once by the gate, no game-over.
  const int coins = Coins(*driver);
  // Set once and not refilled, since FightUntil is not used here: the enemies finish him while the
  // loop below gives them up to 60 waits of 0.5.
  Player().Model()->HP = 1;
  for (int i = 0; i < 60 && Trial().CurrentState() == EndlessTrial::State::Trialing; ++i)
    Run(*driver, "wait 0.5");
  ASSERT_EQ(Trial().CurrentState(), EndlessTrial::State::Idle);
  const int reached = manager.HistoryBestWaveIndex;
  // The run got to wave 3 at least, so the two waves before it must count whether or not the one
  // he fell in does.
  EXPECT_GE(reached, 2);
  EXPECT_TRUE(Player().IsAlive());
  EXPECT_FLOAT_EQ(Player().Model()->HP, Player().Model()->MaxHP);
  EXPECT_LT(glm::distance(Player().GetObject().Position(), Trial().PlayerRebonPos()), 0.5f);
  EXPECT_TRUE(Trial().GetEnemyArea()->Enemies().empty());
  Run(*driver, "wait 1.5");
  EXPECT_TRUE(Showing(*driver, "EndlessTrailResultDialog"));
  EXPECT_FALSE(Showing(*driver, "GameOverDialog"));
  auto& dialog = *DialogManager::GetDialog<EndlessTrailResultDialog>();
  // The 0 is the best wave from before this run. The manager already holds `reached`, so asking it
  // for the old best here would give the wrong reward.
  const int reward =
      EndlessTrial::RewardFor(SOCenter::Instance().EndlessTrailSOCenter().EndlessTrailMetaModel, 0, reached);
  EXPECT_EQ(dialog.RewardCoinCount(), reward);
  EXPECT_EQ(dialog.bestWaveText->text, "0");
  EXPECT_EQ(dialog.curMaxWaveText->text, std::to_string(reached));
  EXPECT_EQ(dialog.rewardCoinCountText->text, std::to_string(reward));
  // Text and multiple are read with no command run between them, so the sliding bar cannot move
  // on. A reward of 40 at a multiple of 3 must read 120.
  EXPECT_EQ(dialog.multipleCoinCountText->text,
            std::to_string(reward * dialog.slidingRewardBarPresenter->GetRewardMultiple()));
  Shot(*driver, "result");

  Run(*driver, "tap GetButton");
  Run(*driver, "wait 1");
  EXPECT_FALSE(Showing(*driver, "EndlessTrailResultDialog"));
  // `coins` was read before the death, so this also shows that nothing but the plain reward was
  // paid since.
  EXPECT_EQ(Coins(*driver), coins + reward);
  ExpectBackToNormal(*driver);
  // A later showing reads its own amount from the first frame and pays once again.
  dialog.Init(reached, reached, 40, nullptr)->Show();
  EXPECT_EQ(dialog.multipleCoinCountText->text,
            std::to_string(40 * dialog.slidingRewardBarPresenter->GetRewardMultiple()));
  Run(*driver, "wait 1.5");
  // Both buttons pressed in one frame, as two fingers would: the first pays, the rest nothing.
  dialog.GetNormal();
  dialog.GetNormal();
  dialog.GetByAd();
  Run(*driver, "wait 1");
  EXPECT_FALSE(Showing(*driver, "EndlessTrailResultDialog"));
  // With 100 coins and a reward of 60 the total must be 200; a second payment of 40 would make it
  // 240.
  EXPECT_EQ(Coins(*driver), coins + reward + 40);

  Run(*driver, "background 5");
  Run(*driver, "kill");
  // Destroys the old driver first. Assignment alone would run MakeDriver while the old one still
  // existed.
  driver.reset();
  driver = MakeDriver();
  Run(*driver, "wait 2");
  EXPECT_EQ(GameCenter::Instance()->GetEndlessTrialManager().HistoryBestWaveIndex, reached);
  Run(*driver, "teleport 154.5 8 101");
  Run(*driver, "wait 1.5");
  auto& again = *Find("EndlessTrialSite/Board").Get<EndlessTrialBillboardPresenter>();
  EXPECT_EQ(again.bestWave->text, std::to_string(reached));
  EXPECT_EQ(again.startWave->text, std::to_string(EndlessTrialManager::StartWaveFor(reached)));
}

TEST_F(TrialScenario, LeavingTheCircleForfeitsTheRunAndABreakInTheBackgroundChangesNothing) {
  auto driver = MakeDriver();
  // Must come before Prepare and the board check: the trial is expected to take 17 as its best
  // wave and so start from wave 6.
  Run(*driver, "pref QK.VW.ETM.ETSK 17");
  Prepare(*driver);
  EXPECT_EQ(Find("EndlessTrialSite/Board").Get<EndlessTrialBillboardPresenter>()->startWave->text, "6");
  WalkTo(*driver, kMiddleX, kMiddleZ, 3);
  ASSERT_EQ(Trial().CurrentState(), EndlessTrial::State::Trialing);
  EXPECT_EQ(Trial().CurrentWaveIndex(), 6);
  // Moves the run off its starting wave, so that finding wave 6 again at the end proves a fresh
  // run and not a resumed one.
  ASSERT_TRUE(FightUntilWave(*driver, 7, 120));
  Run(*driver, "background 30");
  Run(*driver, "wait 1");
  EXPECT_EQ(Trial().CurrentState(), EndlessTrial::State::Trialing) << "the run goes on after the break";

  WalkTo(*driver, 151, 100);
  EXPECT_EQ(Trial().CurrentState(), EndlessTrial::State::Idle);
  EXPECT_TRUE(Trial().GetEnemyArea()->Enemies().empty());
  // Leaves time for any spawn still pending to show itself before the area is checked a second
  // time.
  Run(*driver, "wait 5");
  EXPECT_TRUE(Trial().GetEnemyArea()->Enemies().empty()) << "nothing more spawns";
  EXPECT_EQ(Trial().QueuedCount(), 0u);
  EXPECT_FALSE(Showing(*driver, "EndlessTrailResultDialog"));
  EXPECT_EQ(GameCenter::Instance()->GetEndlessTrialManager().HistoryBestWaveIndex, 17);
  ExpectBackToNormal(*driver);

  // In again: a fresh run from the same wave.
  WalkTo(*driver, kMiddleX, kMiddleZ, 3);
  EXPECT_EQ(Trial().CurrentWaveIndex(), 6);
}

TEST_F(TrialScenario, ABossWaveWarnsOfItsBossAndWaitsForItsFall) {
  auto driver = MakeDriver();
  Prepare(*driver);
  WalkTo(*driver, kMiddleX, kMiddleZ, 3);
  ASSERT_TRUE(FightUntilWave(*driver, 5, 180));
  // Guards the test's premise: if the data gave wave 5 no boss, the wait below would fail for the
  // wrong reason.
  ASSERT_TRUE(SOCenter::Instance().EndlessTrailSOCenter().EndlessTrailMetaModel.WaveAt(5)->HasBoss());
  // Keeps fighting while it waits, because the boss does not come until the crowd has been cut
  // down.
  ASSERT_TRUE(FightUntil(
      *driver, [] { return Trial().Boss() != nullptr; }, 120))
      << "the boss comes once the queue is spent and the crowd thins";
  EXPECT_TRUE(Showing(*driver, "BossComingDialog"));
  Run(*driver, "wait 0.5");
  Shot(*driver, "boss");
  EXPECT_EQ(Trial().CurrentWaveIndex(), 5) << "the wave waits for its boss";
  ASSERT_TRUE(FightUntilWave(*driver, 6, 180));
  EXPECT_FALSE(Trial().IsBossAlive());
  EXPECT_TRUE(Run(*driver, "state")["errors"].empty());
}

}  // namespace
