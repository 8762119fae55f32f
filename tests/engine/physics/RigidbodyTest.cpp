/*
 * Runs bodies through whole frames and checks where they end up: falling, sliding, walking,
 * pushing, being frozen, and being moved by hand. Most tests build a floor and a few bodies, step
 * the context, then compare positions with values worked out from the shapes' sizes. Characters
 * are driven by setting their horizontal velocity before every step, as a controller would.
 * Tolerances of a centimetre or two leave room for the solver's contact error, so tightening them
 * may make a test fail without any change in behaviour.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Math.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshData.h"
#include "engine/time/Clock.h"

namespace physics_test {
namespace {

using engine::Rigidbody;

struct RigidbodyTest : PhysicsFixture {};

TEST_F(RigidbodyTest, FallingBodyComesToRestOnTheGround) {
  Ground();
  Object& crate = Box("crate", {0, 3, 0}, {1, 1, 1});
  Rigidbody& body = Body(crate);
  Run(2);
  // Half the crate's height: its origin is at its centre, so it rests 0.5 above the floor.
  EXPECT_NEAR(body.Position().y, 0.5f, 0.02f);
  EXPECT_LT(glm::length(body.Velocity()), 0.05f);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, SlidingBodyKeepsItsGivenVelocityUntilFrictionStopsIt) {
  Ground();
  Object& crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
  Rigidbody& body = Body(crate);
  body.SetFriction(0.4f);
  // Lets the crate settle into contact first, so that friction acts from the moment it is pushed.
  Run(0.1f);
  // The vertical speed is passed back unchanged, so only the slide is imposed.
  body.SetVelocity({4, body.Velocity().y, 0});
  Run(0.2f);
  EXPECT_GT(body.Velocity().x, 2.0f);
  Run(2);
  EXPECT_NEAR(body.Velocity().x, 0, 0.05f);
  // A sliding coefficient of 0.4 under gravity of 9.8 would stop 4 m/s after 16 / (2 * 0.4 * 9.8),
  // about 2 m, which is inside these bounds.
  EXPECT_GT(body.Position().x, 1.0f);
  EXPECT_LT(body.Position().x, 3.0f);
}

TEST_F(RigidbodyTest, CharacterSlidesAlongAWallAndStopsAtATree) {
  Ground();
  Box("wall", {2.5f, 1, 0}, {1, 2, 40});
  Object& tree = world.Create("tree");
  tree.SetPosition({-3, 1, 4});
  auto& trunk = tree.Add<engine::CapsuleCollider>();
  trunk.SetRadius(0.3f);
  trunk.SetHeight(2);

  Rigidbody& slider = Walker("slider", {0, 0, 0});
  Rigidbody& hero = Walker("hero", {-3, 0, 0});
  for (int i = 0; i < 120; ++i) {
    // Set again before each step, so that contact with the wall or the tree cannot wear the speed
    // down from one step to the next.
    slider.SetHorizontalVelocity({3, 0, 3});
    hero.SetHorizontalVelocity({0, 0, 3});
    Run(kStep);
    // The wall's face is at 2.5 - 0.5 = 2.0, and the capsule's radius of 0.4 keeps the slider's
    // centre at 1.6 or less, give or take 5 mm.
    ASSERT_LT(slider.Position().x, 2.0f - 0.4f + 0.005f);
    // The two radii, 0.3 and 0.4, add up to 0.7, so the hero must stop near z = 3.3.
    ASSERT_LT(hero.Position().z, 4 - 0.7f + 0.02f);
  }
  EXPECT_NEAR(slider.Position().z, 6.0f, 0.05f);  // 3 m/s along the wall for two seconds, unbraked
  EXPECT_NEAR(hero.Position().x, -3, 0.05f);
  EXPECT_NEAR(slider.Position().y, 0, 0.02f);
}

// Ground with a ramp 20 degrees down, then a step a quarter metre up, as a triangle mesh.
constexpr float kRampDrop = 2.1838f;  // tan(20 degrees) * 6 m
constexpr float kStepTop = -kRampDrop + 0.25f;

// Height of the mesh built by RampAndStep at a given z, so the two must change together. For
// example, z = 3 is halfway down the ramp and gives -1.0919.
float GroundHeight(float z) {
  if (z < 0) return 0;
  if (z < 6) return -kRampDrop * z / 6;
  return z < 10 ? -kRampDrop : kStepTop;
}

engine::MeshData RampAndStep() {
  engine::MeshData mesh;
  // Adds two triangles sharing the diagonal from a to c. The corner order decides the normal: the
  // floor quads face up and the step's riser faces -z, towards the walker. Corners are not shared
  // between quads, so each keeps a flat normal of its own.
  auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Taken before the corners are added, so that the indices point at this quad's own vertices.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    for (Vec3 p : {a, b, c, d}) mesh.vertices.push_back({p, n, 0xffffffffu});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  quad({-3, 0, -4}, {-3, 0, 0}, {3, 0, 0}, {3, 0, -4});
  quad({-3, 0, 0}, {-3, -kRampDrop, 6}, {3, -kRampDrop, 6}, {3, 0, 0});
  quad({-3, -kRampDrop, 6}, {-3, -kRampDrop, 10}, {3, -kRampDrop, 10}, {3, -kRampDrop, 6});
  quad({-3, -kRampDrop, 10}, {-3, kStepTop, 10}, {3, kStepTop, 10}, {3, -kRampDrop, 10});
  quad({-3, kStepTop, 10}, {-3, kStepTop, 16}, {3, kStepTop, 16}, {3, kStepTop, 10});
  return mesh;
}

TEST_F(RigidbodyTest, CharacterWalksDownASlopeAndUpAStepWithoutHopping) {
  Object& ground = world.Create("ground");
  ground.Add<engine::MeshCollider>().SetMesh(RampAndStep());
  Rigidbody& hero = Walker("hero", {0, 0.05f, -2});
  Run(0.5f);
  ASSERT_TRUE(hero.IsGrounded());

  // Left alone on the slope, the hero stays put.
  hero.SetPosition({0, GroundHeight(3) + 0.05f, 3});
  // Gives the hero time to drop the last 5 cm and settle, so that only creeping down the slope
  // counts afterwards.
  Run(0.5f);
  const Vec3 standing = hero.Position();
  Run(2);
  EXPECT_LT(glm::distance(hero.Position(), standing), 0.005f);

  hero.SetPosition({0, 0.02f, -2});
  Run(0.3f);
  float highestAboveGround = 0;
  while (hero.Position().z < 14) {
    hero.SetHorizontalVelocity({0, 0, 4});
    Run(kStep);
    // The highest ground under the capsule's round foot.
    const float z = hero.Position().z;
    // Looking one radius ahead and behind keeps the climb from counting as a hop. At z = 9.7 the
    // front of the foot is at 10.1, over the step, so the height is measured from the step's top.
    const float ground = std::max(GroundHeight(z - 0.4f), GroundHeight(z + 0.4f));
    highestAboveGround = std::max(highestAboveGround, hero.Position().y - ground);
    // Ends the loop if the hero never gets there. At 4 m/s the 16 m should take about 4 s.
    ASSERT_LT(ctx.GetClock().Time(), 20) << "stuck at " << hero.Position().z;
  }
  EXPECT_TRUE(hero.IsGrounded());
  EXPECT_LT(highestAboveGround, 0.06f);
}

TEST_F(RigidbodyTest, CharactersPushEachOther) {
  Ground();
  Rigidbody& hero = Walker("hero", {0, 0, 0});
  Rigidbody& worker = Walker("worker", {0, 0, 1.5f});
  worker.SetMass(40);
  for (int i = 0; i < 90; ++i) {
    hero.SetHorizontalVelocity({0, 0, 2});
    // The worker tries to stand still on every step, so any ground it gains comes from being
    // pushed.
    worker.SetHorizontalVelocity({0, 0, 0});
    Run(kStep);
  }
  EXPECT_GT(worker.Position().z, 2.5f);
  // Two touching capsules are 0.8 apart, which leaves 5 cm for overlap under pressure.
  EXPECT_GT(worker.Position().z - hero.Position().z, 0.75f);
}

TEST_F(RigidbodyTest, FrozenAxesHoldUnderPushes) {
  Ground();
  Rigidbody& hero = Walker("hero", {0, 0, 0});
  // Set 0.15 to the side, so the contact is not head on and the hero is turned towards -x.
  Rigidbody& post = Walker("post", {0.15f, 0, 1.5f});
  post.SetFreezePosition(true, true);
  for (int i = 0; i < 60; ++i) {
    hero.SetHorizontalVelocity({0, 0, 2});
    Run(kStep);
  }
  EXPECT_LT(hero.Position().x, -0.05f);  // glanced off the post's side
  EXPECT_NEAR(post.Position().x, 0.15f, 1e-4f);
  EXPECT_NEAR(post.Position().z, 1.5f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndFallsWhenMadeDynamic) {
  Ground();
  Object& lift = Box("lift", {0, 2, 0}, {1, 1, 1});
  Rigidbody& body = Body(lift);
  body.SetKinematic(true);
  Run(0.5f);
  EXPECT_NEAR(body.Position().y, 2, 1e-4f);

  // Written to the object, not the body. One step later both the body and the ray query must have
  // followed.
  lift.SetPosition({3, 2, 0});
  Run(kStep);
  EXPECT_NEAR(body.Position().x, 3, 1e-4f);
  const auto hit = physics.Raycast({3, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &lift);

  body.SetKinematic(false);
  Run(1.5f);
  EXPECT_NEAR(body.Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(body.Position().x, 3, 0.02f);
}

TEST_F(RigidbodyTest, TransformWritesTeleportAndTurnTheBody) {
  Ground();
  Rigidbody& hero = Walker("hero", {0, 0, 0});
  Run(0.2f);
  hero.GetObject().SetPosition({5, 0, 5});
  // Walker freezes rotation on all three axes. That holds against physics, but a turn written to
  // the transform must still reach the body.
  hero.GetObject().SetRotation(engine::Euler(0, 90, 0));
  Run(kStep);
  EXPECT_NEAR(glm::distance(hero.Position(), Vec3(5, 0, 5)), 0, 0.01f);
  EXPECT_NEAR(glm::dot(hero.Rotation() * engine::kForward, engine::kRight), 1, 1e-4f);

  hero.SetPosition({-5, 0, 0});  // at once, before any step
  EXPECT_EQ(hero.GetObject().Position(), Vec3(-5, 0, 0));
  const auto hit = physics.Raycast({-5, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &hero.GetObject());
}

TEST_F(RigidbodyTest, SwitchingCollidersChangesTheBodysShape) {
  Ground();
  Rigidbody& hero = Walker("hero", {0, 0, 0});
  // Both shapes have their lowest point at the object's origin, so swapping them must not lift or
  // drop the hero.
  auto& rolled = hero.GetObject().Add<engine::SphereCollider>();
  rolled.SetRadius(0.4f);
  rolled.SetCenter({0, 0.4f, 0});
  rolled.SetEnabled(false);
  Run(0.2f);
  // At y = 1.5 the ray meets the capsule, which is 1.8 tall, and passes over the sphere, which
  // ends at 0.8.
  const Vec3 head(-2, 1.5f, 0);
  ASSERT_TRUE(physics.Raycast(head, {1, 0, 0}, 4));
  hero.GetObject().Get<engine::CapsuleCollider>()->SetEnabled(false);
  rolled.SetEnabled(true);
  Run(0.5f);
  EXPECT_FALSE(physics.Raycast(head, {1, 0, 0}, 4));
  EXPECT_NEAR(hero.Position().y, 0, 0.02f);
}

TEST_F(RigidbodyTest, BodiesAndCollidersLoadFromContent) {
  Ground();
  const auto node = engine::Json::parse(R"({"name": "worker", "position": [0, 0.2, 0], "components": [
      {"type": "CapsuleCollider", "radius": 0.3, "height": 1.6, "center": [0, 0.8, 0]},
      {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
      {"type": "Rigidbody", "mass": 50, "character": true, "freezeRotationX": true, "freezeRotationZ": true}]})");
  Object& worker = engine::ObjectBuilder(ctx.GetAssets(), world).Build(node, "worker.json", nullptr, nullptr);
  auto* body = worker.Get<Rigidbody>();
  ASSERT_TRUE(body);
  EXPECT_FLOAT_EQ(body->Mass(), 50);
  EXPECT_TRUE(body->IsCharacter());
  EXPECT_TRUE(worker.Get<engine::BoxCollider>()->IsTrigger());
  Run(1);
  EXPECT_NEAR(body->Position().y, 0, 0.02f);  // the capsule, not the trigger box, stands on the ground
  // The capsule's top is at 0.8 + 1.6 / 2 = 1.6.
  EXPECT_NEAR(physics.Raycast({0, 3, 0}, {0, -1, 0}, 5)->point.y, 1.6f, 0.01f);
}

TEST_F(RigidbodyTest, TransformMovesSmoothlyBetweenSteps) {
  Object& ball = world.Create("ball");
  ball.Add<engine::SphereCollider>();
  Rigidbody& body = Body(ball);
  body.SetUseGravity(false);
  body.SetVelocity({6, 0, 0});
  Run(0.1f);
  float last = ball.Position().x;
  for (int i = 0; i < 40; ++i) {
    ctx.Frame(kStep / 2.5f);  // several frames per step
    const float x = ball.Position().x;
    // The transform has to advance on every frame, not only on those where a step runs. At 6 m/s a
    // frame of 1/150 s is worth about 0.04 m.
    ASSERT_GT(x, last) << "frame " << i;
    // The drawn position may trail the simulated one but never run ahead of it.
    ASSERT_LE(x, body.Position().x + 1e-5f);
    last = x;
  }
}

}  // namespace
}  // namespace physics_test
