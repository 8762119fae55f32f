/*
 * Lets real enemies act for themselves on the fixture's flat ground, and checks which animation
 * states they play and where they end up. A test makes an area, spawns into it, then moves the
 * player or touches the enemy and steps frames. Results are read from the animator's first layer
 * and from positions on the ground.
 */
#include <gtest/gtest.h>

#include "combat/EnemyFixture.h"
#include "combat/enemy/EnemyModel.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace {

using Belonging = GameConstant::CreatureBelonging;
using testing_support::EnemyFixture;

class EnemyBehaviour : public EnemyFixture {
 protected:
  std::string StateOf(const Enemy& enemy) const { return enemy.Animator()->GetCurrentState(0).name; }
  // Runs up to `seconds`, until the enemy plays `state`.
  bool RunUntilPlaying(const Enemy& enemy, const std::string& state, float seconds) {
    // Looks after every single step, so a state that lasts only a few frames is still caught.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Step();
      if (StateOf(enemy) == state) return true;
    }
    return false;
  }
  float GroundDistance(const Enemy& enemy, engine::Vec3 to) const {
    // Height is left out of the distance, so a body resting slightly above or below its spawn
    // point can still count as exactly home.
    const engine::Vec3 d = enemy.GetObject().Position() - to;
    return std::sqrt(d.x * d.x + d.z * d.z);
  }
};

TEST_F(EnemyBehaviour, ACampEnemyChasesThePlayerAcrossTheAreaAndStrikes) {
  EnemyArea& camp = MakeArea("Camp_1", 6, 30);
  Enemy* goblin = Spawn("Goblin", camp, 2);
  // The radius of 30 takes the player in from the start, so the target is there before any frame
  // has run.
  ASSERT_TRUE(goblin->Target());
  EXPECT_TRUE(RunUntilPlaying(*goblin, "Run", 1));
  ASSERT_TRUE(RunUntilPlaying(*goblin, "Attack", 10));
  EXPECT_LT(GroundDistance(*goblin, Player().GetObject().Position()), goblin->AttackRange());
}

TEST_F(EnemyBehaviour, AGuardWakesItsAreaWhenThePlayerStepsIntoItsCircleAndWalksHomeOnceItLeaves) {
  EnemyArea& open = MakeArea("OpenCamp_1", 10, 20);
  Enemy* first = Spawn("Skeleton", open, 0, Belonging::OpenCamp);
  Enemy* second = Spawn("Skeleton", open, 5, Belonging::OpenCamp);
  Run(0.5f);
  EXPECT_FALSE(first->Target());
  EXPECT_TRUE(first->IsStartFindPlayer());
  EXPECT_EQ(StateOf(*first), "Idle");
  // The first guard stands at (-5, 0, 10), 6 away from this spot, and the second at (5, 0, 10),
  // about 11.7 away, yet both must wake.
  Player().Teleport({-5, 0, 4});
  Run(0.2f);
  EXPECT_TRUE(first->Target());
  EXPECT_TRUE(second->Target()) << "the whole area wakes";
  Run(2);
  EXPECT_GT(GroundDistance(*second, open.enemyLocationInfos()[5].Position), 1);
  open.ClearAllEnemyTarget();
  // This spot is 50 from the area's centre, far outside its radius of 20, so the player does not
  // draw the guards back while they walk home.
  Player().Teleport({30, 0, -30});
  Run(12);
  // Equality with 0 asks for the exact spawn point; stopping merely close to it would fail.
  EXPECT_EQ(GroundDistance(*second, open.enemyLocationInfos()[5].Position), 0) << "home, exactly";
  EXPECT_EQ(StateOf(*second), "Idle");
}

TEST_F(EnemyBehaviour, TheArenaBossSleepsUntilThePlayerTouchesIt) {
  EnemyArea& arena = MakeArea("Arena_1", 14, 0);
  Enemy* boss = Spawn("Boss_Stoneman", arena, 2, Belonging::Arena);
  Run(0.2f);
  EXPECT_TRUE(boss->BossNeedActive());
  EXPECT_EQ(StateOf(*boss), "Idle1");
  // Calls the trigger callback directly, so the player need not walk up to the boss. Asleep it
  // plays "Idle1", awake "Idle", and the checks tell the two apart by name.
  boss->OnTriggerEnter(Player().GetObject());
  EXPECT_TRUE(boss->BossIsActive());
  boss->GetDebuff({GameConstant::DebuffType::Vertigo, 0.3f}, nullptr);
  EXPECT_TRUE(RunUntilPlaying(*boss, "Idle", 1)) << "awake, it idles standing";
  arena.ClearEnemy();
  Run(0.1f);
  // The pool hands back the same boss, so being awake would carry over from the first visit if it
  // were not reset.
  EXPECT_EQ(Spawn("Boss_Stoneman", arena, 2, Belonging::Arena), boss);
  Run(0.1f);
  EXPECT_EQ(StateOf(*boss), "Idle1") << "asleep again on the next visit";
}

TEST_F(EnemyBehaviour, ASkillWaitsForItsDelayAndPlaysItsOwnClip) {
  EnemyArea& camp = MakeArea("Camp_2", -5, 30);
  Enemy* orc = Spawn("Orc", camp, 3);
  Run(2.5f);
  // This looks at one moment, 2.5 s in, while the next check watches every frame for up to 8 s
  // more.
  EXPECT_NE(StateOf(*orc), "Skill1");
  EXPECT_TRUE(RunUntilPlaying(*orc, "Skill1", 8));
}

}  // namespace
