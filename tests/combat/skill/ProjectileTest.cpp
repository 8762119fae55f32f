/*
 * Follows a pooled shot through its life: it flies a set distance, hits one living target, stops
 * at scene walls and goes back to the pool once. The Shots tests build bare creatures; some call
 * OnTriggerEnter by hand so that the order of contacts is exact, others run frames because the
 * flight itself matters. The Grounds tests instantiate whole sites, step the world and measure how
 * far a shot got. Shots come from the container behind Containers::Instance(), whose idle count
 * shows whether a shot was returned.
 */
#include "combat/skill/Projectile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "combat/Creature.h"
#include "combat/CreatureModel.h"
#include "combat/EnemyFixture.h"
#include "combat/skill/ProjectileContainer.h"
#include "data/CreatureSO.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "shell/GameConstant.h"
#include "shell/data/Containers.h"

namespace {

using engine::Vec3;

class TestModel : public CreatureModel {
 public:
  using CreatureModel::CreatureModel;
  float AttackSpeedRate() const override { return 1; }
  float DamageRate() const override { return 1; }
};

// Concrete only so that it can be hit: its hooks do nothing, and taking damage runs through
// Creature's own code.
class Foe : public Creature {
 public:
  float SkillPower() const override { return 0; }
  bool IsCombatStatus() const override { return true; }
  engine::Object* Target() const override { return nullptr; }
  engine::Vec3 Forward() const override { return engine::kForward; }
  std::string GetAreaID() const override { return {}; }
  void OnBeHit(float, const DamageSource&) override {}
  void OnFire(const std::string&) override {}
  void OnDead() override {}
  void OnClearState() override {}
  const SkillSegment* GetSkillSegment(const std::string&, GameConstant::SkillAbilityType&) override {
    return nullptr;
  }
  engine::Object* FirePoint() const override { return nullptr; }
  float BaseDamage() const override { return 1; }
  int WeaponLevel() const override { return 1; }
  float AttackRange() const override { return 1; }
  // What the hits took.
  float Lost() const { return 100 - Model()->HP; }
};

class Shots : public ::testing::Test {
 protected:
  // ctx is built before this body runs, and the layer names have to be registered before Layer()
  // looks one up.
  Shots() { GameConstant::RegisterLayers(ctx.GetWorld()); }
  int Layer(const char* name) const { return ctx.GetWorld().LayerIndex(name); }
  // Stands a creature on the layer the shots are aimed at. The definition is shared by the whole
  // fixture, so MaxHP is written just before each model is made from it. Lost() subtracts from a
  // fixed 100 and gives the damage taken only with the default hp.
  Foe& Enemy(Vec3 at, float hp = 100) {
    engine::Object& object = ctx.GetWorld().Create("Enemy");
    object.SetLayer(Layer(GameConstant::Layer::ENEMY_ENVIRONMENT));
    object.SetPosition(at);
    Foe& target = object.Add<Foe>();
    definition.MaxHP = hp;
    target.Init(std::make_shared<TestModel>(definition, GameConstant::Camp::Enemy, 1));
    return target;
  }
  ProjectileContainer& Pool() { return *Containers::Instance()->GetProjectileContainer(); }
  Projectile& Fire(Vec3 from, Vec3 dir, float distance, float damage = 10) {
    Projectile* shot = Pool().GetProjectile("Arrow");
    shot->Fire(from, dir, distance, Layer(GameConstant::Layer::ENEMY_ENVIRONMENT), damage, DamageSource{});
    return *shot;
  }

  engine::Context ctx{{}, {}};
  CreatureSO definition;
};

TEST_F(Shots, AShotFliesItsDistancePlusAtMostOneStep) {
  // The direction has length 3 but only its heading counts: scaled by it, the shot would be at z =
  // 24 after 16 frames, not at 8.
  Projectile& shot = Fire({0, 1, 0}, {0, 0, 3}, 8);
  shot.speed = 10;
  // 16 frames of 0.05 s at speed 10 make 16 * 0.5 = 8, the whole distance. The shot is still in
  // flight then and ends on the next frame, the one step of overrun that is allowed.
  for (int frame = 1; frame <= 16; ++frame) ctx.Frame(0.05f);
  EXPECT_TRUE(shot.IsFired()) << "after 16 frames it has flown exactly 8";
  EXPECT_NEAR(shot.GetObject().Position().z, 8, 1e-3f);
  ctx.Frame(0.05f);
  EXPECT_FALSE(shot.IsFired());
  EXPECT_FALSE(shot.GetObject().ActiveInHierarchy());
  EXPECT_EQ(Pool().IdleProjectiles("Arrow"), 1u);
}

TEST_F(Shots, OneShotHitsOneTargetOnceAndIsPooledOnce) {
  Foe& first = Enemy({0, 0, 2});
  Foe& second = Enemy({0, 0, 2.1f});
  Projectile& shot = Fire({0, 1, 0}, {0, 0, 1}, 10);
  // Two creatures touched in the same step.
  shot.OnTriggerEnter(first.GetObject());
  // The first contact has already ended the shot, so this one must neither deal damage nor return
  // it again; a second return would make the idle count 2.
  shot.OnTriggerEnter(second.GetObject());
  EXPECT_EQ(first.Lost(), 10);
  EXPECT_EQ(second.Lost(), 0);
  EXPECT_EQ(Pool().IdleProjectiles("Arrow"), 1u);
  // Reused: the same object, fired again, hits again.
  Projectile& again = Fire({0, 1, 0}, {0, 0, 1}, 10);
  // The same address means the pool handed back the idle shot, so whatever marked it as spent must
  // be cleared before it can hit again.
  EXPECT_EQ(&again, &shot);
  again.OnTriggerEnter(second.GetObject());
  EXPECT_EQ(second.Lost(), 10);
}

TEST_F(Shots, TheDeadAreFlownThroughAndTheLivingBehindThemHit) {
  Foe& dead = Enemy({0, 0, 2});
  Foe& alive = Enemy({0, 0, 4});
  dead.ChangeHP(0);
  Projectile& shot = Fire({0, 1, 0}, {0, 0, 1}, 10);
  // Contact with the dead does not use up the shot: its one hit is kept for the creature behind.
  shot.OnTriggerEnter(dead.GetObject());
  EXPECT_TRUE(shot.IsFired());
  shot.OnTriggerEnter(alive.GetObject());
  EXPECT_EQ(alive.Lost(), 10);
  EXPECT_FALSE(shot.IsFired());
}

TEST_F(Shots, AFlightWhoseTargetDiesAndGoesAwayEndsCleanly) {
  Foe& target = Enemy({0, 0, 6}, 5);
  Projectile& shot = Fire({0, 1, 0}, {0, 0, 1}, 10);
  ctx.Frame(0.1f);
  // 50 against 5 HP kills the target by something other than this shot, which is in the air since
  // the frame before.
  target.BeHit(50, DamageSource{});
  target.GetObject().Destroy();
  for (int i = 0; i < 30; ++i) ctx.Frame(0.05f);
  EXPECT_FALSE(shot.IsFired());
  EXPECT_EQ(Pool().IdleProjectiles("Arrow"), 1u);
}

// The island's fighting grounds as the scene makes them, and an enemy's shot at the player.
class Grounds : public testing_support::EnemyFixture {
 protected:
  // Instantiates a site on the first request and returns the same object afterwards, so the three
  // arena cases share one Arenas. A Step() follows creation, before the caller fires at it.
  engine::Object& Site(const std::string& name) {
    auto [it, made] = sites_.try_emplace(name, nullptr);
    if (made) {
      it->second = &ctx.GetAssets().Instantiate(name);
      Step();
    }
    return *it->second;
  }
  // How far along its way a shot from `from` towards `to` got before it ended.
  float Reach(Vec3 from, Vec3 to) {
    Projectile* shot = Containers::Instance()->GetProjectileContainer()->GetProjectile("EnemyArrow");
    const Vec3 way = to - from;
    // The range is twice the way, so a shot that nothing stops flies past `to`. With `to` 5 m off,
    // a miss reads about 10 and a hit on the near face less than 5.
    shot->Fire(from, way, 2 * glm::length(way),
               ctx.GetWorld().LayerIndex(GameConstant::Layer::ALLY_ENVIRONMENT), 1, DamageSource{});
    // The cap turns a shot that never ends into a failed check instead of a hung test.
    for (int frame = 0; frame < 600 && shot->IsFired(); ++frame) Step();
    EXPECT_FALSE(shot->IsFired());
    // Read after the shot has ended, so this relies on its object keeping the last position while
    // idle.
    return glm::dot(shot->GetObject().Position() - from, glm::normalize(way));
  }

 private:
  std::map<std::string, engine::Object*> sites_;
};

TEST_F(Grounds, AShotAtAWallOfAnArenaCampTowerOrTheTrialEndsThere) {
  struct Case {
    const char* site;
    const char* piece;
  };
  const Case cases[] = {
      {"Arenas", "Arena_3/Wall7"},
      {"Arenas", "Arena_1/GatePillarL"},
      {"Arenas", "Arena_2/Pillar1"},
      {"Camps", "Camp_1_1/Walls/Wall5"},
      {"Camps", "Camp_1_3/Gate/Frame"},
      {"Camps", "Camp_1_2/Caves/Cave1/Model"},
      {"Towers", "Tower_1/Model/Body"},
      {"Towers", "Tower_2/Caves/Cave2"},
      {"EndlessTrial", "EndlessTrial/Pillars/Pillar4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    const engine::Object* piece = Site(c.site).Find(c.piece);
    ASSERT_NE(piece, nullptr);
    const auto* collider = piece->Get<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    // Square on, from 5 m out, at the middle of the piece.
    const Vec3 middle = piece->TransformPoint(collider->Center());
    Vec3 out = piece->Forward();
    // Without its height the heading is level, so the shot flies at the height of the piece's
    // middle.
    out.y = 0;
    EXPECT_LT(Reach(middle + glm::normalize(out) * 5.f, middle), 5);
  }
}

TEST_F(Grounds, AShotThroughAnArenasOpenGateFliesOn) {
  engine::Object& arena = *Site("Arenas").Find("Arena_1");
  const Vec3 left = arena.Find("GatePillarL")->Position();
  const Vec3 right = arena.Find("GatePillarR")->Position();
  const Vec3 gate = (left + right) * 0.5f + Vec3(0, 1, 0);
  // The cross product with up is a horizontal line at right angles to the one between the pillars.
  // The way is 4 m on each side, 8 in all, so a reach above 8 means the shot cleared the gate and
  // flew on.
  const Vec3 across = glm::normalize(glm::cross(right - left, engine::kUp));
  EXPECT_GT(Reach(gate - across * 4.f, gate + across * 4.f), 8);
}

}  // namespace
