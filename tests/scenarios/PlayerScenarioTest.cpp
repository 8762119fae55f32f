/*
 * Takes the hero through hats, blows, death, revival and mounts in a running game. Commands move
 * him, tap buttons and let time pass, while blows, dismounts and the fence's notice go straight to
 * the game's objects, in the same process as the driver. Results come mostly from the "state"
 * answer, and from the objects themselves where it is a matter of sounds, the fence or stored
 * mounts. Steps depend on the time between them: a shield, a pose or a dialog is checked only
 * after the wait it needs.
 */
#include "combat/player/CurrentPlayer.h"
#include "scenarios/DriverFixture.h"

#include "combat/CreatureManager.h"
#include "combat/DamageSource.h"
#include "combat/enemy/EnemyArea.h"
#include "combat/mount/MountManager.h"
#include "combat/mount/StaticMountTrigger.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/scene/World.h"
#include "foundation/NotificationCenter.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameCenter.h"
#include "support/LateVillage.h"
#include "world/area/IContains.h"

namespace {

using nlohmann::json;

class Player : public DriverFixture {
 protected:
  // Looked up afresh on each call, so no test holds on to a hero across a revival.
  static PlayerPresenter& Hero() { return *CurrentPlayer(); }
  // A blow from nowhere in particular, as an enemy's would land.
  static void Strike(float damage) { Hero().BeHit(damage, DamageSource{}); }
  // The order is x, y, z, so index 2 is the way north and south.
  static std::vector<float> Position(const json& state) {
    return state["player"]["position"].get<std::vector<float>>();
  }
  static bool Showing(const json& state, const std::string& dialog) {
    for (const json& name : state["dialogs"])
      if (name == dialog) return true;
    return false;
  }
};

TEST_F(Player, WalkingIntoAHatPutsItOnAndGivesItsCareer) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  EXPECT_EQ(Run(*driver, "state")["player"]["career"], "None");
  // The worker's stand is at (-2.2, 0, -3); walk north into it.
  Run(*driver, "teleport -2.2 0 -5");
  Run(*driver, "stick 0 1 0.5");
  // The hat pose holds the hero still until it ends.
  const auto during = Position(Run(*driver, "state"));
  Run(*driver, "stick 0 1 0.3");
  // At the walking speed of 5, those 0.3 s would have taken him 1.5 further north.
  EXPECT_NEAR(Position(Run(*driver, "state"))[2], during[2], 0.05);
  Run(*driver, "wait 1.5");
  const json state = Run(*driver, "state");
  EXPECT_EQ(state["player"]["career"], "Worker");
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

TEST_F(Player, AHealthyHeroSurvivesOneBlowWithASliverButNotTheNext) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  const float maxHp = Run(*driver, "state")["player"]["hp"].get<float>();
  // Ten times his full health would kill him outright, yet one blow leaves a twentieth: 5 of 100.
  // The next blow finds him no longer healthy and takes the rest.
  Strike(10 * maxHp);
  EXPECT_NEAR(Run(*driver, "state")["player"]["hp"].get<float>(), 0.05f * maxHp, 0.01f);
  Strike(10 * maxHp);
  Run(*driver, "wait 1");
  const json state = Run(*driver, "state");
  EXPECT_EQ(state["player"]["hp"], 0);
  EXPECT_TRUE(Showing(state, "GameOverDialog")) << state.dump();
}

TEST_F(Player, DeadTheHeroRevivesFreeWhereItFellThenOnlyAtHomeOrAfterAVideo) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  Run(*driver, "teleport 2 0 -2");
  const float maxHp = Run(*driver, "state")["player"]["hp"].get<float>();
  // It takes two blows to kill from full health, since the first leaves the sliver.
  Strike(10 * maxHp);
  Strike(10 * maxHp);
  Run(*driver, "wait 1.5");
  json state = Run(*driver, "state");
  ASSERT_TRUE(Showing(state, "GameOverDialog")) << state.dump();
  // Dead, the stick does nothing.
  Run(*driver, "stick 1 0 0.5");
  EXPECT_NEAR(Position(Run(*driver, "state"))[0], 2, 0.05);

  // The first revive in place is free, keeps the hero where it fell and shields it for 3 s.
  Run(*driver, "tap ReviveButton");
  Run(*driver, "wait 0.5");
  state = Run(*driver, "state");
  EXPECT_FLOAT_EQ(state["player"]["hp"].get<float>(), maxHp);
  EXPECT_NEAR(Position(state)[0], 2, 0.05);
  EXPECT_NEAR(Position(state)[2], -2, 0.05);
  EXPECT_FALSE(Showing(state, "GameOverDialog"));
  // This blow falls half a second after the revival, well inside the shield, so it must cost
  // nothing.
  Strike(10 * maxHp);
  EXPECT_FLOAT_EQ(Run(*driver, "state")["player"]["hp"].get<float>(), maxHp);

  // Within 300 s the next death offers the video instead; going home revives at the home point.
  Run(*driver, "wait 3");
  // The shield has run out by now, and he is at full health again, so two blows are needed once
  // more.
  Strike(10 * maxHp);
  Strike(10 * maxHp);
  Run(*driver, "wait 4");
  json widgets = Run(*driver, "ui")["widgets"];
  // The button counts as offered when the screen lists a widget of that name.
  bool videoOffered = false;
  for (const json& widget : widgets) videoOffered = videoOffered || widget["name"] == "ReviveByAdButton";
  EXPECT_TRUE(videoOffered);
  Run(*driver, "tap HomeButton");
  Run(*driver, "wait 0.2");
  state = Run(*driver, "state");
  EXPECT_FLOAT_EQ(state["player"]["hp"].get<float>(), maxHp);
  // The home point is (0, -4.5), away from (2, -2) where he fell, so this tells the two revivals
  // apart.
  EXPECT_NEAR(Position(state)[0], 0, 0.05);
  EXPECT_NEAR(Position(state)[2], -4.5, 0.05);
  EXPECT_FALSE(Showing(state, "GameOverDialog"));
}

TEST_F(Player, WalkingIntoTheFieldPonyOffersARideThatRunsAtTwiceTheSpeed) {
  auto driver = MakeDriver();
  Run(*driver, "wait 2");
  // The field pony stands at (3.5, 0, -6).
  Run(*driver, "teleport 1 0 -6");
  // Up to 2 at walking speed, from x = 1 towards the pony at 3.5; he need not reach its centre for
  // the offer to open.
  Run(*driver, "stick 1 0 0.4");
  json state = Run(*driver, "state");
  ASSERT_TRUE(Showing(state, "MountDialog")) << state.dump();
  Run(*driver, "tap RideButton");
  Run(*driver, "wait 0.3");
  state = Run(*driver, "state");
  EXPECT_EQ(state["player"]["riding"], "Pony");
  // Measured after mounting, so the walk to the pony does not count.
  const float start = Position(state)[2];
  Run(*driver, "stick 0 1 1");
  const float ridden = Position(Run(*driver, "state"))[2] - start;
  // Out of combat the hero walks at 5; riding doubles it.
  EXPECT_GT(ridden, 8.5f);
  // One second at 10 covers about 10; a walk would cover 5 and miss the lower bound.
  EXPECT_LT(ridden, 10.5f);
  // The gallop sounds while the pony runs, and only then.
  using Sound = SEPlayer::SoundEffectType;
  Run(*driver, "stick 0 1 0.5");
  EXPECT_TRUE(SEPlayer::Instance()->IsPlaying(Sound::MountRun));
  Run(*driver, "wait 0.5");
  EXPECT_FALSE(SEPlayer::Instance()->IsPlaying(Sound::MountRun)) << "standing";
  Run(*driver, "stick 0 -1 0.5");
  EXPECT_TRUE(SEPlayer::Instance()->IsPlaying(Sound::MountRun));
  // He gets off right after a run, and the sound must stop within 0.1 s, sooner than the half
  // second allowed for standing still.
  Hero().StopRiding();
  Run(*driver, "wait 0.1");
  EXPECT_FALSE(SEPlayer::Instance()->IsPlaying(Sound::MountRun)) << "dismounted";
}

TEST_F(Player, ARiddenPonyWaitsInTheBuiltFenceAndOffersARideAtItsGate) {
  auto driver = MakeDriver();
  Run(*driver, R"(pref QK.VW.MM.MSK {"Pony": {"been__ridden": true}})");
  Run(*driver, "wait 2");
  BuildLateVillage();
  // The notice is posted by hand once the village stands, and the fence gets half a second to
  // answer it.
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::MountFenceBuilt);
  Run(*driver, "wait 0.5");
  const std::vector<StaticMountTrigger*> fence =
      engine::Context::Current().GetWorld().FindAll<StaticMountTrigger>();
  // The test must end here if the list is empty, as front() needs an element.
  ASSERT_EQ(fence.size(), 1u) << "one pony in the fence";
  EXPECT_TRUE(fence.front()->IsShowing());
  // The fence's gate faces west, at (28.5, -7).
  Run(*driver, "teleport 26 0 -7");
  // At walking speed 0.6 s is up to 3, enough to bring him from 26 to the gate at 28.5.
  Run(*driver, "stick 1 0 0.6");
  ASSERT_TRUE(Showing(Run(*driver, "state"), "MountDialog"));
  Run(*driver, "tap RideButton");
  Run(*driver, "wait 0.3");
  EXPECT_EQ(Run(*driver, "state")["player"]["riding"], "Pony");
  // The same trigger is asked before, during and after the ride: it hides and shows again, and is
  // not replaced.
  EXPECT_FALSE(fence.front()->IsShowing()) << "the pony ridden has left the fence";
  Hero().StopRiding();
  Run(*driver, "wait 0.1");
  EXPECT_TRUE(fence.front()->IsShowing()) << "back in the fence";
}

TEST_F(Player, AStoredMountThatNoLongerExistsGivesWayToTheFirstMount) {
  auto driver = MakeDriver();
  // The stored record is broken JSON and the latest mount has an unknown name; both are in place
  // before the wait and before the first question to the manager.
  Run(*driver, "pref QK.VW.MM.MSK {not json");
  Run(*driver, "pref QK.VW.MM.LMI Unicorn");
  Run(*driver, "wait 2");
  MountManager& mounts = GameCenter::Instance()->GetMountManager();
  EXPECT_EQ(mounts.LatestMountID(), "Pony");
  // A record that can't be read counts as no mount ridden.
  EXPECT_FALSE(mounts.IsMountBeenRidden("Pony"));
  // Riding an unknown mount does nothing.
  Hero().StartRiding("Unicorn");
  EXPECT_FALSE(Hero().IsRiding());
  Hero().StartRiding(mounts.LatestMountID());
  EXPECT_EQ(Run(*driver, "state")["player"]["riding"], "Pony");
  // The ride itself sets the mark that was still missing above.
  EXPECT_TRUE(mounts.IsMountBeenRidden("Pony"));
}

}  // namespace
