/*
 * Tries the rules common to creatures, such as hits, debuffs, dashes, healing and pooling, on a
 * small test creature in a real engine world. The fixture builds one enemy with a body, a
 * rigidbody, a collider and 100 health. A test acts on it directly, steps frames of a sixtieth of
 * a second so that timed effects move on, then reads its health, its place or the calls it
 * recorded.
 */
#include "combat/Creature.h"

#include <gtest/gtest.h>

#include "combat/CreatureModel.h"
#include "data/CreatureSO.h"
#include "engine/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace {

using Debuff = ::Debuff;
using DebuffType = GameConstant::DebuffType;

// Both rates are fixed at 1, so they scale none of the numbers the tests expect.
class TestModel : public CreatureModel {
 public:
  using CreatureModel::CreatureModel;
  float AttackSpeedRate() const override { return 1; }
  float DamageRate() const override { return 1; }
};

// Answers the base class's questions with constants and records its callbacks, so a test can see
// whether and how often they came. It starts in combat, which keeps the healing of idle creatures
// out of the health checks.
class TestCreature : public Creature {
 public:
  // Lists the body among the meshRenderers so that a hit flashes the renderer the tests look at.
  explicit TestCreature(engine::Object* body) { meshRenderers.push_back(body); }
  void UseColliders(engine::Collider* environment, engine::Collider* creature) {
    environmentCollider = environment;
    creatureCollider = creature;
  }
  float SkillPower() const override { return 0; }
  bool IsCombatStatus() const override { return inCombat; }
  engine::Object* Target() const override { return nullptr; }
  engine::Vec3 Forward() const override { return engine::kForward; }
  std::string GetAreaID() const override { return "Camp_1"; }
  void OnBeHit(float damage, const DamageSource&) override { reactions.push_back(damage); }
  void OnFire(const std::string& info) override { fired.push_back(info); }
  void OnDead() override { ++deaths; }
  void OnClearState() override { ++clears; }
  const SkillSegment* GetSkillSegment(const std::string&, GameConstant::SkillAbilityType&) override {
    return nullptr;
  }
  engine::Object* FirePoint() const override { return nullptr; }
  float BaseDamage() const override { return 10; }
  int WeaponLevel() const override { return 1; }
  float AttackRange() const override { return 8; }

  bool inCombat = true;
  std::vector<float> reactions;
  std::vector<std::string> fired;
  int deaths = 0;
  int clears = 0;
};

class CreatureTest : public ::testing::Test {
 protected:
  CreatureTest() {
    engine::Object& root = ctx.GetWorld().Create("Enemy");
    body = &root.CreateChild("Body");
    renderer = &body->Add<engine::MeshRenderer>();
    // This world has no ground, so gravity would pull the creature down during the timed runs.
    root.Add<engine::Rigidbody>().SetUseGravity(false);
    environment = &root.Add<engine::SphereCollider>();
    creature = &root.Add<TestCreature>(body);
    // One sphere plays both parts, so switching either collider off shows on `environment`.
    creature->UseColliders(environment, environment);
    definition.MaxHP = 100;
    creature->Init(std::make_shared<TestModel>(definition, GameConstant::Camp::Enemy, 1));
  }
  void Run(float seconds) {
    // Rounds to the nearest whole frame: 0.03 s is 1.8 frames and runs 2, while 0.02 s is 1.2 and
    // runs 1.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) ctx.Frame(1 / 60.f);
  }
  float HP() const { return creature->Model()->HP; }
  DamageSource From(engine::Object* attacker, Debuff debuff = {}) {
    return {attacker, debuff, 1, 1, "Camp_1"};
  }

  engine::Context ctx{{}, {}};
  CreatureSO definition;
  engine::Object* body = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  engine::Collider* environment = nullptr;
  TestCreature* creature = nullptr;
};

TEST_F(CreatureTest, AHitHurtsFlashesBrieflyAndReachesTheCreature) {
  creature->BeHit(12.7f, From(nullptr));
  EXPECT_FLOAT_EQ(HP(), 87.3f);
  EXPECT_GT(renderer->flashAmount, 0);
  Run(0.03f);
  creature->BeHit(1, From(nullptr));
  // Each of the three runs here is 2 frames. The flash is still lit 4 frames after the first hit
  // but out 4 frames after the second, so the second hit must have started it anew.
  Run(0.04f);
  EXPECT_GT(renderer->flashAmount, 0) << "a second hit restarts the flash";
  Run(0.03f);
  EXPECT_EQ(renderer->flashAmount, 0);
  EXPECT_EQ(creature->reactions, (std::vector<float>{12.7f, 1}));
}

TEST_F(CreatureTest, InvincibleOrDeadCreaturesTakeNothing) {
  creature->Invincible(1);
  creature->BeHit(50, From(nullptr));
  EXPECT_EQ(HP(), 100);
  EXPECT_EQ(renderer->flashAmount, 0);
  Run(1.1f);
  // 150 against 100 health ends at 0, not at -50.
  creature->BeHit(150, From(nullptr));
  EXPECT_EQ(HP(), 0);
  creature->BeHit(10, From(nullptr));
  EXPECT_EQ(creature->deaths, 1);
  // Three hits, one reaction: the hit under invincibility and the one after death are dropped
  // before OnBeHit.
  EXPECT_EQ(creature->reactions.size(), 1u);
}

TEST_F(CreatureTest, TheKillingBlowCarriesNoDebuff) {
  engine::Object& attacker = ctx.GetWorld().Create("Attacker");
  attacker.SetPosition({0, 0, -2});
  creature->BeHit(100, From(&attacker, {DebuffType::BeatOff, 0.3f}));
  // Brings health back after the blow, so that a knock-back left over from it would show as
  // movement in the frames that follow.
  creature->ChangeHP(50);
  const engine::Vec3 before = creature->GetObject().Position();
  Run(0.5f);
  EXPECT_NEAR(glm::length(creature->GetObject().Position() - before), 0, 1e-4f);
}

TEST_F(CreatureTest, AKnockBackPushesAwayFromTheAttackerAtTenUnitsASecond) {
  engine::Object& attacker = ctx.GetWorld().Create("Attacker");
  attacker.SetPosition({0, 0, -2});
  creature->BeHit(1, From(&attacker, {DebuffType::BeatOff, 0.3f}));
  Run(0.6f);
  // Ten units a second for 0.3 s makes 3 units, along +z because the attacker stands at z -2. The
  // run lasts twice as long as the push, so a push that did not stop would overshoot.
  EXPECT_NEAR(creature->GetObject().Position().z, 3, 0.2f);
}

TEST_F(CreatureTest, AKnockBackStopsAtAWallInsteadOfCarryingThroughIt) {
  engine::Object& attacker = ctx.GetWorld().Create("Attacker");
  attacker.SetPosition({0, 0, -2});
  engine::Object& wall = ctx.GetWorld().Create("Wall");
  wall.SetPosition({0, 1, 1.5f});
  // The box is 1 deep and centred at z 1.5, so its near face is at z 1; on open ground the 0.4 s
  // push would reach z 4.
  wall.Add<engine::BoxCollider>().SetSize({6, 2, 1});
  creature->BeHit(1, From(&attacker, {DebuffType::BeatOff, 0.4f}));
  Run(0.6f);
  EXPECT_GT(creature->GetObject().Position().z, 0.2f);
  EXPECT_LT(creature->GetObject().Position().z, 1) << "short of the wall's face";
}

TEST_F(CreatureTest, SlowDownsOfOneKindKeepTheLaterEnd) {
  creature->GetDebuff({DebuffType::SlowDown, 1}, nullptr);
  Run(0.25f);
  EXPECT_EQ(creature->MovementSpeedDebuffRate(), 0.7f);
  Run(0.25f);
  // The first slow-down ends at 1 s and this one, taken at 0.5 s, at 1.5 s. The checks fall at
  // 1.35 s, still slowed, and at 1.75 s, back to full speed.
  creature->GetDebuff({DebuffType::SlowDown, 1}, nullptr);
  Run(0.85f);
  EXPECT_EQ(creature->MovementSpeedDebuffRate(), 0.7f) << "still slowed 1.35 s after the first";
  Run(0.4f);
  EXPECT_EQ(creature->MovementSpeedDebuffRate(), 1);
  creature->GetDebuff({DebuffType::Vertigo, 5}, nullptr);
  Run(0.25f);
  EXPECT_TRUE(creature->IsVertigo());
  // The vertigo has more than four seconds left, so only this call can have ended it.
  creature->ClearDebuff();
  Run(0.02f);
  EXPECT_FALSE(creature->IsVertigo());
}

TEST_F(CreatureTest, ADashMovesAtDistanceOverDurationWithItsHitColliderOff) {
  // The text is distance, underscore, duration: 6 units in 0.5 s, or 12 units a second.
  creature->Rush("6_0.5");
  EXPECT_TRUE(creature->IsRushing());
  EXPECT_FALSE(environment->Enabled());
  Run(0.55f);
  EXPECT_FALSE(creature->IsRushing());
  EXPECT_TRUE(environment->Enabled());
  EXPECT_NEAR(creature->GetObject().Position().z, 6, 0.5f);
  // Refused for a missing duration, one of zero, which would divide by zero, a negative one, text
  // that is no number, and a comma in place of the decimal point.
  for (const char* bad : {"6", "6_0", "6_-1", "a_b", "6,5_1"}) {
    creature->Rush(bad);
    EXPECT_FALSE(creature->IsRushing()) << bad;
  }
}

TEST_F(CreatureTest, ADashEndsAtAWallInsteadOfCarryingThroughIt) {
  engine::Object& wall = ctx.GetWorld().Create("Wall");
  wall.SetPosition({0, 1, 3});
  // The near face is at z 2.8, which a dash of 12 units a second reaches in about 0.23 s. The
  // check at 0.35 s thus falls after the wall is met but before the 0.5 s a free dash takes.
  wall.Add<engine::BoxCollider>().SetSize({6, 2, 0.4f});
  creature->Rush("6_0.5");
  Run(0.35f);
  EXPECT_FALSE(creature->IsRushing()) << "ended at the wall, before its time";
  EXPECT_TRUE(environment->Enabled());
  EXPECT_GT(creature->GetObject().Position().z, 2) << "dashed up to the wall";
  EXPECT_LT(creature->GetObject().Position().z, 2.8f) << "short of the wall's face";
}

TEST_F(CreatureTest, OutOfCombatACreatureRegainsAFifthOfItsHealthEachSecond) {
  creature->ChangeHP(50);
  Run(0.1f);
  EXPECT_EQ(HP(), 50) << "in combat";
  creature->inCombat = false;
  Run(0.02f);
  // A fifth of 100 is 20. The first step comes at once on leaving combat, 50 to 70, and the next a
  // second later, 90; the one after would make 110 and stops at the maximum.
  EXPECT_FLOAT_EQ(HP(), 70);
  Run(1);
  EXPECT_FLOAT_EQ(HP(), 90);
  Run(1);
  EXPECT_FLOAT_EQ(HP(), 100);
}

TEST(CreatureInfo, InfoStringsSplitIntoAbilityAndIndex) {
  using Type = GameConstant::SkillAbilityType;
  EXPECT_EQ(Creature::SplitInfoToType("1_0"), std::pair(Type::MasterStroke, 0));
  EXPECT_EQ(Creature::SplitInfoToType("0_2"), std::pair(Type::NormalAttack, 2));
  // A first part that is no number falls back to NormalAttack and keeps the index, whereas
  // SplitInfoToIndex below turns such text away with an empty optional.
  EXPECT_EQ(Creature::SplitInfoToType("x_2"), std::pair(Type::NormalAttack, 2));
  EXPECT_EQ(Creature::SplitInfoToIndex("2_1"), std::optional(std::pair(2, 1)));
  for (const char* bad : {"", "2", "2_", "_1", "a_1", "2_1.5"})
    EXPECT_FALSE(Creature::SplitInfoToIndex(bad)) << bad;
}

TEST_F(CreatureTest, ClearingForThePoolDropsDebuffsAndDeactivates) {
  creature->GetDebuff({DebuffType::Vertigo, 5}, nullptr);
  Run(0.25f);
  creature->ClearState();
  EXPECT_EQ(creature->clears, 1);
  EXPECT_FALSE(creature->GetObject().ActiveSelf());
  creature->GetObject().SetActive(true);
  // A second Init with a new model, as for a creature taken from the pool again. The vertigo had
  // over four seconds to run, so time alone cannot have removed it.
  creature->Init(std::make_shared<TestModel>(definition, GameConstant::Camp::Enemy, 1));
  Run(0.02f);
  EXPECT_FALSE(creature->IsVertigo());
  EXPECT_EQ(HP(), 100);
}

}  // namespace
