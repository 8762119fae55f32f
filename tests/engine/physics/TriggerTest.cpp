/*
 * Checks which enter and exit callbacks a trigger causes, for whom and in what order. Zones, and
 * most of the bodies that meet them, carry a TriggerLog that writes to one shared log, so
 * comparing that list covers count, order and absence at once. The trigger's side is expected
 * before the body's. Tests clear the log after the set-up steps when only later events matter.
 * Overlaps are reported during a step, so each change is followed by a Run before the log is read.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Rigidbody;
using Log = std::vector<std::string>;

struct TriggerTest : PhysicsFixture {
  Log log;

  Object& Zone(const std::string& name, Vec3 position, Vec3 size, int layer = 0) {
    Object& zone = Box(name, position, size, layer);
    zone.Get<engine::BoxCollider>()->SetTrigger(true);
    zone.Add<TriggerLog>(log);
    return zone;
  }

  Rigidbody& Hero(Vec3 feet) {
    Rigidbody& hero = Walker("hero", feet);
    hero.GetObject().SetTag("Player");
    hero.GetObject().Add<TriggerLog>(log);
    return hero;
  }
};

TEST_F(TriggerTest, WalkingThroughAZoneEntersAndLeavesOnce) {
  Ground();
  Zone("zone", {0, 1, 5}, {4, 2, 2});
  Rigidbody& hero = Hero({0, 0, 0});
  // A second solid collider on the hero still makes one pair.
  Object& pack = hero.GetObject().CreateChild("pack");
  pack.SetLocalPosition({0, 1.2f, -0.4f});
  pack.Add<engine::BoxCollider>().SetSize({0.5f, 0.6f, 0.3f});
  // 240 steps at 4 m/s cover 16 m, well past the zone's far side at z = 6.
  for (int i = 0; i < 240; ++i) {
    hero.SetHorizontalVelocity({0, 0, 4});
    Run(kStep);
  }
  EXPECT_GT(hero.Position().z, 10);
  EXPECT_EQ(log, (Log{"zone+hero", "hero+zone", "zone-hero", "hero-zone"}));
}

TEST_F(TriggerTest, EnablingAroundAStandingBodyEntersAndDisablingIsSilent) {
  Ground();
  Object& zone = Zone("zone", {0, 1, 0}, {3, 2, 3});
  zone.SetActive(false);
  Hero({0, 0, 0});
  Run(0.5f);
  EXPECT_TRUE(log.empty());

  // The hero has not moved, so the enter must come from the zone appearing around it.
  zone.SetActive(true);
  Run(kStep);
  EXPECT_EQ(log, (Log{"zone+hero", "hero+zone"}));
  log.clear();
  // Switching the collider off forgets the pair without an exit, which is why switching it on
  // again reports a new enter.
  zone.Get<engine::BoxCollider>()->SetEnabled(false);
  Run(0.5f);
  EXPECT_TRUE(log.empty());
  zone.Get<engine::BoxCollider>()->SetEnabled(true);
  Run(kStep);
  EXPECT_EQ(log, (Log{"zone+hero", "hero+zone"}));
}

TEST_F(TriggerTest, ResizingKeepsThePairAndShrinkingAwayLeaves) {
  Ground();
  Object& zone = Zone("zone", {0, 1, 0}, {3, 2, 3});
  Hero({0, 0, 0});
  Run(0.2f);
  log.clear();
  zone.Get<engine::BoxCollider>()->SetSize({4, 2, 4});
  Run(0.2f);
  EXPECT_TRUE(log.empty());
  // The object stays where it is and only its box moves 10 m aside. Unlike disabling, this counts
  // as leaving.
  zone.Get<engine::BoxCollider>()->SetCenter({10, 0, 0});
  Run(kStep);
  EXPECT_EQ(log, (Log{"zone-hero", "hero-zone"}));
}

TEST_F(TriggerTest, TeleportLeavesOneZoneAndEntersTheOther) {
  Ground();
  Zone("a", {0, 1, 0}, {3, 2, 3});
  Zone("b", {20, 1, 0}, {3, 2, 3});
  Rigidbody& hero = Hero({0, 0, 0});
  Run(0.2f);
  log.clear();
  hero.SetPosition({20, 0, 0});
  Run(kStep);
  // Both changes fall in the same step, and the exits must be reported before the enters.
  EXPECT_EQ(log, (Log{"a-hero", "hero-a", "b+hero", "hero+b"}));
}

TEST_F(TriggerTest, ChildTriggerReportsToTheBodyOwnerAndItsOwnObject) {
  Ground();
  Rigidbody& enemy = Walker("enemy", {0, 0, 3});
  enemy.GetObject().Add<TriggerLog>(log);
  Object& reach = enemy.GetObject().CreateChild("reach");
  reach.SetLocalPosition({0, 1, 0});
  auto& sphere = reach.Add<engine::SphereCollider>();
  sphere.SetRadius(1.5f);
  sphere.SetTrigger(true);
  reach.Add<TriggerLog>(log);
  EXPECT_FLOAT_EQ(sphere.Radius(), 1.5f);
  EXPECT_EQ(sphere.AttachedRigidbody(), &enemy);

  // The sphere around z = 3 reaches down to z = 1.5, where the hero stands. The two capsules are
  // 1.5 apart and do not touch, so only the trigger can report.
  Hero({0, 0, 1.5f});
  Run(0.2f);
  // The enemy's own capsule never sets off its own trigger.
  EXPECT_EQ(log, (Log{"reach+hero", "enemy+hero", "hero+reach"}));
}

TEST_F(TriggerTest, CallbackMayRemoveTheTriggerItself) {
  struct Remover : engine::Component {
    explicit Remover(bool d) : destroy(d) {}
    void OnTriggerEnter(Object&) override {
      if (destroy)
        GetObject().Destroy();
      else
        GetObject().SetActive(false);
    }
    bool destroy;
  };
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroy" : "deactivate");
    log.clear();
    Ground();
    Object& coin = Zone("coin", {0, 1, 2}, {1, 1, 1});
    // Added after the zone's TriggerLog. The hero must still be told of the coin even though the
    // coin's own callback has just removed it.
    coin.Add<Remover>(destroy);
    Rigidbody& hero = Hero({0, 0, 0});
    for (int i = 0; i < 60; ++i) {
      hero.SetHorizontalVelocity({0, 0, 3});
      Run(kStep);
    }
    // The hero ends near z = 3, past the coin's far side at 2.5, so a pair wrongly kept would show
    // up here as an exit.
    EXPECT_EQ(log, (Log{"coin+hero", "hero+coin"}));
    // The world is reused in the second round, where a hero left over from the first would add
    // entries of its own.
    hero.GetObject().Destroy();
    Run(kStep);
  }
}

TEST_F(TriggerTest, DestroyedBodyLeavesWithoutExit) {
  Ground();
  Zone("zone", {0, 1, 0}, {3, 2, 3});
  Rigidbody& hero = Hero({0, 0, 0});
  Run(0.2f);
  log.clear();
  hero.GetObject().Destroy();
  Run(0.2f);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, FastProjectileMovedByItsTransformDoesNotTunnel) {
  Ground();
  Hero({0, 0, 0});
  Object& arrow = world.Create("arrow");
  arrow.SetPosition({-10, 1, 0});
  auto& tip = arrow.Add<engine::SphereCollider>();
  tip.SetRadius(0.1f);
  tip.SetTrigger(true);
  arrow.Add<TriggerLog>(log);
  Run(0.1f);
  struct Flight : engine::Component {
    void OnFixedUpdate(float dt) override {
      // With dt of 1/60 this is 1.5 m a step. The tip and the capsule overlap only within 0.5 m of
      // each other, so from -1 the arrow lands at 0.5 and could miss the hero if only end points
      // were tested.
      GetObject().SetPosition(GetObject().Position() + Vec3(90 * dt, 0, 0));
    }
  };
  arrow.Add<Flight>();
  Run(0.5f);
  EXPECT_GT(arrow.Position().x, 10);
  EXPECT_EQ(log, (Log{"arrow+hero", "hero+arrow", "arrow-hero", "hero-arrow"}));
}

TEST_F(TriggerTest, LayerMatrixDecidesWhatTriggersSeeAndWhatCollides) {
  constexpr int kPickups = 10, kWorkers = 11, kGhosts = 12;
  physics.SetTriggerDetects(kPickups, kWorkers, false);
  physics.SetLayersCollide(kGhosts, kGroundLayer, false);
  Ground();
  Zone("coin", {0, 1, 0}, {3, 2, 3}, kPickups);
  Rigidbody& worker = Walker("worker", {0, 0, 0});
  worker.GetObject().SetLayer(kWorkers);
  Hero({0.5f, 0, 0});
  Rigidbody& ghost = Walker("ghost", {5, 0, 0});
  ghost.GetObject().SetLayer(kGhosts);
  Run(0.5f);
  EXPECT_EQ(log, (Log{"coin+hero", "hero+coin"}));
  // Its layer no longer collides with the floor's, so the ghost falls through.
  EXPECT_LT(ghost.Position().y, -0.5f);
  EXPECT_NEAR(worker.Position().y, 0, 0.02f);

  // Changing the matrix reaches bodies that already touch.
  physics.SetTriggerDetects(kPickups, kWorkers, true);
  Run(kStep);
  // The worker has no TriggerLog, so only the coin's side of the new pair is written.
  EXPECT_EQ(log, (Log{"coin+hero", "hero+coin", "coin+worker"}));
}

}  // namespace
}  // namespace physics_test
