/*
 * Follows enemies from spawn through death, clearing or destruction to their next use, and checks
 * that the registry, the areas and the pool agree at each stage. A killed enemy stays registered
 * for about a second before it is pooled, while clearing an area pools its enemies at once. The
 * tests therefore step time after kills but not after clears, and compare pool counts and object
 * identity to catch anything lost, doubled or carried over.
 */
#include <gtest/gtest.h>

#include "combat/EnemyFixture.h"
#include "combat/enemy/EnemyModel.h"
#include "combat/skill/SkillSegment.h"
#include "data/EnemySO.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "world/loot/LootPresenter.h"
#include "world/loot/LootsManager.h"

namespace {

using Belonging = GameConstant::CreatureBelonging;
using testing_support::EnemyFixture;

class EnemyLifecycle : public EnemyFixture {
 protected:
  // The dead drop their loot; picking it all up sends the pickups back to their pools.
  static void PickUpLoot() {
    LootsManager& loots = GameCenter::Instance()->GetLootsManager();
    // Goes through a copy, because giving pickups back can change the manager's own list during
    // the loop. An entry may be empty, hence the check.
    const LootsManager::LootList lying = loots.AllLoots();
    for (const auto& pickup : lying)
      if (pickup) loots.ReturnLoot(*pickup);
  }
};

TEST_F(EnemyLifecycle, KilledEnemiesGoBackToTheirPoolAndComeBackWithoutNewObjects) {
  EnemyArea& area = MakeArea("Camp_1", 6, 0);
  int allDead = 0;
  auto subscription = area.OnEnemiesAllDead.Subscribe([&] { ++allDead; });
  std::vector<Enemy*> first;
  for (size_t i = 0; i < 5; ++i) first.push_back(Spawn("Goblin", area, i));
  Run(0.1f);
  for (Enemy* enemy : first) Kill(*enemy);
  // The two looks fall at 0.5 s and 1.2 s after the blows, on either side of the second for which
  // the dying stay registered.
  Run(0.5f);
  EXPECT_EQ(manager->AllEnemies().size(), 5u) << "the dying stay live for a second";
  Run(0.7f);
  EXPECT_TRUE(manager->AllEnemies().empty());
  EXPECT_EQ(allDead, 1);
  EXPECT_EQ(pool->PooledCount("Goblin"), 5u);
  EXPECT_FALSE(GameCenter::Instance()->GetLootsManager().AllLoots().empty()) << "the dead drop their loot";
  PickUpLoot();
  // Hit effects, numbers and pickups have their own pools by now; a second round adds nothing.
  const size_t objects = ctx.GetWorld().ObjectCount();
  std::vector<Enemy*> second;
  for (size_t i = 0; i < 5; ++i) second.push_back(Spawn("Goblin", area, i));
  Run(0.1f);
  // All five goblins of the second round came out of the pool, leaving it empty.
  EXPECT_EQ(pool->PooledCount("Goblin"), 0u);
  for (Enemy* enemy : second) Kill(*enemy);
  Run(1.3f);
  // Loot goes back before the objects are counted, as in the first round, so that the two counts
  // compare like with like.
  PickUpLoot();
  EXPECT_EQ(ctx.GetWorld().ObjectCount(), objects);
  EXPECT_EQ(allDead, 2);
  for (size_t i = 0; i < 5; ++i) Spawn("Goblin", area, i);
  // Pools the five without any frame being run, and must not raise OnEnemiesAllDead.
  area.ClearEnemy();
  EXPECT_EQ(allDead, 2) << "clearing is no kill";
  EXPECT_EQ(pool->PooledCount("Goblin"), 5u);
}

TEST_F(EnemyLifecycle, APooledEnemyComesBackWithNothingOfItsLastLife) {
  EnemyArea& area = MakeArea("OpenCamp_2", -3, 30);
  Enemy* enemy = Spawn("Boar", area, 2, Belonging::OpenCamp);
  ASSERT_NE(enemy, nullptr);
  Run(0.3f);
  ASSERT_TRUE(enemy->Target()) << "the player stands inside the guard circle";
  // From here to the clear the boar gathers what a life can leave behind: debuffs, lost health, a
  // flash and a dash. The debuffs last 10 s and the dash 1 s, so after 0.25 s none has run out by
  // time alone.
  enemy->GetDebuff({GameConstant::DebuffType::Vertigo, 10}, nullptr);
  enemy->GetDebuff({GameConstant::DebuffType::SlowDown, 10}, nullptr);
  enemy->BeHit(30, DamageSource(&Player().GetObject(), {}, 1, 1, ""));
  enemy->Rush("6_1");
  Run(0.25f);
  ASSERT_TRUE(enemy->IsVertigo());
  area.ClearEnemy();
  EXPECT_FALSE(enemy->GetObject().ActiveSelf());

  // A radius of 0 leaves the player outside this area's activity region, so a target found below
  // could only be left over from before.
  EnemyArea& far = MakeArea("OpenCamp_3", -20, 0);
  Enemy* again = Spawn("Boar", far, 0, Belonging::OpenCamp);
  ASSERT_EQ(again, enemy) << "the same object, reused";
  Run(0.02f);
  EXPECT_FALSE(again->Target());
  EXPECT_FALSE(again->IsStartFindPlayer());
  EXPECT_FALSE(again->IsVertigo());
  EXPECT_FALSE(again->IsRushing());
  EXPECT_EQ(again->MovementSpeedDebuffRate(), 1);
  // The boar took a hit of 30 in its last life, so equal values show that the health was filled up
  // again.
  EXPECT_EQ(again->Model()->HP, again->Model()->MaxHP);
  EXPECT_EQ(again->PendingSkill(), nullptr);
  EXPECT_EQ(again->AreaID(), "OpenCamp_3");
  EXPECT_NEAR(glm::distance(again->GetObject().Position(), far.enemyLocationInfos()[0].Position), 0, 0.1f);
  EXPECT_TRUE(again->CreatureCollider()->Enabled());
  // A dash switches this collider off while it lasts, so an enemy cleared in the middle of one
  // must get it back, or it would return without it.
  EXPECT_TRUE(again->EnvironmentCollider()->Enabled());
  EXPECT_FALSE(again->Rigidbody()->IsKinematic());
  std::vector<engine::MeshRenderer*> renderers;
  again->GetObject().CollectInChildren(renderers);
  for (const auto* renderer : renderers) EXPECT_EQ(renderer->flashAmount, 0);
}

TEST_F(EnemyLifecycle, KillingPoolingAndRemovingInTheMiddleOfAHitLoopIsClean) {
  EnemyArea& camp = MakeArea("Camp_2", 6, 30);
  EnemyArea& arena = MakeArea("Arena_1", -6, 30);
  for (size_t i = 0; i < 6; ++i) Spawn("Goblin", camp, i);
  for (size_t i = 0; i < 3; ++i) Spawn("Orc", arena, i, Belonging::Arena);
  // The arena removes itself once its last enemy is gone, as the challenge does.
  auto removal = arena.OnEnemiesAllDead.Subscribe([&] { manager->RemoveEnemyArea("Arena_1"); });
  Run(0.1f);
  // A copy, because the kills and the clear below change the registry while this loop is running.
  std::vector<Enemy*> hitList(manager->AllEnemies());
  int hits = 0;
  for (Enemy* enemy : hitList) {
    // Enemies already dealt with earlier in the loop are still in the copy, so each is asked again
    // before it is struck.
    if (!enemy->IsAlive()) continue;
    Kill(*enemy);
    if (++hits == 2) camp.ClearEnemy();  // the camp resets while the blow is still landing
  }
  // Clearing takes the enemies out but keeps the camp registered, unlike the arena, which its own
  // listener removes.
  EXPECT_EQ(manager->GetEnemyArea("Camp_2"), &camp);
  Run(0.5f);
  // A dying enemy cleared with its area while its death timer runs.
  Run(1.0f);
  EXPECT_TRUE(manager->AllEnemies().empty());
  EXPECT_EQ(manager->GetEnemyArea("Arena_1"), nullptr);
  // Six goblins and three orcs were spawned, so a higher count here would mean one was returned
  // twice, and a lower one that some were lost.
  EXPECT_EQ(pool->PooledCount("Goblin"), 6u);
  EXPECT_EQ(pool->PooledCount("Orc"), 3u);
  // Every pooled object is queued once: six spawns take six different goblins.
  std::vector<Enemy*> taken;
  for (size_t i = 0; i < 6; ++i) taken.push_back(Spawn("Goblin", camp, i));
  // Sorting puts equal pointers side by side, so unique reaching the end means that no goblin was
  // handed out twice.
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end());
}

TEST_F(EnemyLifecycle, ADestroyedEnemyLeavesTheRegistry) {
  EnemyArea& camp = MakeArea("Camp_3", 6, 30);
  Enemy* enemy = Spawn("Slime", camp, 0);
  Run(0.1f);
  // Destroyed directly, neither killed nor pooled, so the registry and the area must both drop it;
  // a pointer kept by either would dangle.
  enemy->GetObject().Destroy();
  Run(0.1f);
  EXPECT_TRUE(manager->AllEnemies().empty());
  EXPECT_TRUE(camp.Enemies().empty());
}

TEST_F(EnemyLifecycle, AnEnemySpawnedAndClearedInOneFrameIsFine) {
  EnemyArea& camp = MakeArea("Camp_4", 6, 30);
  Spawn("Wolf", camp, 0);
  // No frame has run since the spawn, so the wolf goes to the pool before its first update.
  // Spawning again and stepping on shows that it can still be used.
  camp.ClearEnemy();
  Run(0.1f);
  EXPECT_EQ(pool->PooledCount("Wolf"), 1u);
  EXPECT_NE(Spawn("Wolf", camp, 1), nullptr);
  Run(0.1f);
}

TEST_F(EnemyLifecycle, UnknownAreasAndCreaturesSpawnNothing) {
  EnemyArea& camp = MakeArea("Camp_5", 6, 30);
  const size_t errors = ctx.GetLog().Errors().size();
  EXPECT_EQ(manager->GetEnemy("Goblin", Belonging::Camp, {}, "Nowhere", 1), nullptr);
  EXPECT_EQ(Spawn("Dragon", camp, 0), nullptr);
  // One error for the area that does not exist and one for the unknown creature; neither attempt
  // may leave anything in the registry.
  EXPECT_EQ(ctx.GetLog().Errors().size(), errors + 2);
  EXPECT_TRUE(manager->AllEnemies().empty());
}

TEST_F(EnemyLifecycle, LevelsScaleHealthAndDamage) {
  EnemyArea& camp = MakeArea("Camp_6", 6, 0);
  Enemy* enemy = Spawn("Orc", camp, 0, Belonging::Camp, 3);
  const EnemySO& definition = enemy->Model()->MetaModel();
  // Growth counts the levels above the first, two at level 3: a rate of 0.1 would give 1.2 times
  // the base value.
  EXPECT_FLOAT_EQ(enemy->Model()->MaxHP, definition.MaxHP * (1 + 2 * definition.GrowthHPRate));
  EXPECT_FLOAT_EQ(enemy->Model()->DamageRate(), 1 + 2 * definition.GrowthDamageSpeedRate);
  EXPECT_EQ(enemy->Model()->HP, enemy->Model()->MaxHP);
}

TEST_F(EnemyLifecycle, InfoStringsNameNormalAndSkillSegments) {
  EnemyArea& camp = MakeArea("Camp_7", 6, 0);
  Enemy* enemy = Spawn("Boss_Stoneman", camp, 0);
  const EnemySO& definition = enemy->Model()->MetaModel();
  GameConstant::SkillAbilityType type;
  EXPECT_EQ(enemy->GetSkillSegment("0_0", type), &definition.SkillSegments[0]);
  // The first number is 0 for the normal attack and otherwise one more than the skill's index, so
  // "2_1" is the skill at index 1 and its segment at index 1.
  EXPECT_EQ(enemy->GetSkillSegment("2_1", type), &definition.SkillTriggeringSegments[1].SkillSegments[1]);
  const size_t errors = ctx.GetLog().Errors().size();
  for (const char* bad : {"9_0", "0_7", "-1_0", "1_-1", "fire"})
    EXPECT_EQ(enemy->GetSkillSegment(bad, type), nullptr);
  // Five texts fail but only two are logged: "9_0" names no skill the boss has and "0_7" no
  // segment of its normal attack.
  EXPECT_EQ(ctx.GetLog().Errors().size(), errors + 2) << "a wrong skill or segment is logged";
}

}  // namespace
