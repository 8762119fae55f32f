/*
 * Checks how particles are born, move, age and die, and how starting and stopping a system affects
 * its children and its object. The fixture's Make gives a silent system, a test sets its fields
 * and starts it with Play or Emit, and Run then advances game time in fixed frames, so that counts
 * and positions can be worked out beforehand. The seed test builds its own contexts, and the value
 * test needs none.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace {

using engine::ParticleSystem;
using engine::Vec3;

// A new fixture is made for each test, so worlds, clocks and particles are not carried over from
// one to the next.
class Particles : public ::testing::Test {
 protected:
  engine::Context context_{{}, {}};

  ParticleSystem& Make(Vec3 position = Vec3(0)) {
    engine::Object& o = context_.GetWorld().Create("Effect");
    o.SetPosition(position);
    auto& system = o.Add<ParticleSystem>();
    // This comes after Add, so Stop and Clear also undo whatever the system may have begun by
    // then.
    system.playOnAwake = false;
    system.Stop();
    system.Clear();
    return system;
  }
  // Frames of 1/60 s for `seconds` of game time.
  void Run(float seconds) {
    // Rounding keeps a product just below a whole number from losing a frame: 0.45 s is 27 frames.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) context_.Frame(1 / 60.f);
  }
};

TEST_F(Particles, RateAndBurstsEmitOnGameTime) {
  ParticleSystem& s = Make();
  s.rateOverTime = 20;
  // Longer than the whole test, so no particle dies and each count is the total emitted so far.
  s.startLifetime = 10;
  s.duration = 1;
  s.looping = false;
  // Seven particles at 0.5 s, in three cycles 0.2 s apart: at 0.5, 0.7 and 0.9 s, all within the
  // duration.
  s.bursts = {{0.5f, 7, 3, 0.2f}};
  s.Play();
  Run(0.45f);
  // 20 per second over 0.45 s gives 9; the burst is still to come.
  EXPECT_EQ(s.ParticleCount(), 9u);
  Run(0.1f);
  EXPECT_EQ(s.ParticleCount(), 11u + 7u);
  Run(1);
  EXPECT_EQ(s.ParticleCount(), 20u + 7u * 3u) << "three cycles of the burst; emission ends with the duration";
  EXPECT_FALSE(s.IsEmitting());
  EXPECT_TRUE(s.IsPlaying()) << "live particles keep it playing";

  context_.GetClock().SetScale(0);
  // Sixty more frames run, but at scale 0 they add no game time.
  Run(1);
  EXPECT_EQ(s.ParticleCount(), 41u) << "paused game time stops the system";
}

TEST_F(Particles, StopLetsLiveOnesFinishThenSwitchesTheObjectOff) {
  ParticleSystem& s = Make();
  s.rateOverTime = 30;
  s.startLifetime = 0.5f;
  s.deactivateWhenDone = true;
  s.Play();
  Run(1);
  // With 30 born per second and half a second of life, about 15 are alive at once.
  ASSERT_GT(s.ParticleCount(), 10u);
  s.Stop();
  // Half a lifetime after the stop the younger particles are still alive, so the object must stay
  // on. By 0.55 s even the last one born has died.
  Run(0.25f);
  EXPECT_GT(s.ParticleCount(), 0u);
  EXPECT_TRUE(s.GetObject().ActiveSelf());
  Run(0.3f);
  EXPECT_EQ(s.ParticleCount(), 0u);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_FALSE(s.GetObject().ActiveSelf());
}

TEST_F(Particles, ClearRestartAndDelay) {
  ParticleSystem& s = Make();
  s.rateOverTime = 0;
  s.bursts = {{0, 5, 1, 1}};
  s.startLifetime = 5;
  s.Play();
  Run(0.1f);
  EXPECT_EQ(s.ParticleCount(), 5u);
  s.Clear();
  EXPECT_EQ(s.ParticleCount(), 0u);
  EXPECT_TRUE(s.IsEmitting()) << "clearing keeps it playing";
  s.Restart();
  Run(0.1f);
  EXPECT_EQ(s.ParticleCount(), 5u) << "a restart fires the burst at the start again";

  s.startDelay = 0.5f;
  // Five particles with a life of 5 s are still there, so the zero below shows that a restart
  // drops them as well as waiting for the delay.
  s.Restart();
  Run(0.4f);
  EXPECT_EQ(s.ParticleCount(), 0u);
  Run(0.2f);
  EXPECT_EQ(s.ParticleCount(), 5u);
}

TEST_F(Particles, ChildSystemsFollowTheParent) {
  ParticleSystem& parent = Make();
  engine::Object& child = parent.GetObject().CreateChild("Sparks");
  auto& sparks = child.Add<ParticleSystem>();
  sparks.playOnAwake = false;
  sparks.Stop();
  parent.Play();
  EXPECT_TRUE(sparks.IsEmitting());
  parent.Stop();
  EXPECT_FALSE(sparks.IsEmitting());
  // The child was stopped along with its parent just above, so it must now stay silent when only
  // the parent plays.
  parent.withChildren = false;
  parent.Play();
  EXPECT_FALSE(sparks.IsEmitting());
}

TEST_F(Particles, MotionSpeedAndSpace) {
  ParticleSystem& s = Make({5, 0, 0});
  s.rateOverTime = 0;
  s.startSpeed = 2;
  // With neither angle nor radius there is no scatter: the particle starts at the object and
  // covers 2 * 0.5 = 1 unit in half a second.
  s.angle = 0;
  s.radius = 0;
  s.startLifetime = 10;
  s.Emit(1);
  Run(0.5f);
  EXPECT_NEAR(s.Particles()[0].position.y, 1, 1e-3f) << "a cone of no angle heads straight up";
  EXPECT_NEAR(s.Particles()[0].position.x, 5, 1e-3f) << "world space starts where the object is";

  // Gravity is a multiple of 9.81, so from rest one second gives a velocity of -9.81.
  s.gravity = 1;
  s.SetVelocity({0, 0, 0});
  Run(1);
  EXPECT_NEAR(s.Particles()[0].velocity.y, -9.81f, 0.01f);

  s.simulationSpeed = 2;
  // At double speed, half a second of game time must add a full second to the age.
  const float age = s.Particles()[0].age;
  Run(0.5f);
  EXPECT_NEAR(s.Particles()[0].age - age, 1, 1e-3f);

  s.space = engine::ParticleSpace::Local;
  s.gravity = 0;
  s.SetVelocity({0, 0, 0});
  // The old particle was born in world space; a new one is needed to test local space.
  s.Clear();
  s.Emit(1);
  s.GetObject().SetPosition({0, 0, 7});
  // No frame has run since the move, so the matrix must already use the object's new position.
  const Vec3 seen = Vec3(s.SimulationToWorld() * engine::Vec4(s.Particles()[0].position, 1));
  EXPECT_NEAR(seen.z, 7, 1e-3f) << "local particles ride with their object";
}

TEST_F(Particles, ShapesPlaceParticlesInside) {
  struct Case {
    engine::ParticleShape shape;
    // Half of each size, as shapes are centred on the object; a cone's particles start on its flat
    // base, so y is 0.
    Vec3 extent;  // largest |x|, |y|, |z| at birth
  };
  for (const Case& c : {Case{engine::ParticleShape::Cone, {0.5f, 0, 0.5f}},
                        Case{engine::ParticleShape::Sphere, {0.5f, 0.5f, 0.5f}},
                        Case{engine::ParticleShape::Box, {1, 1.5f, 2}}}) {
    ParticleSystem& s = Make();
    s.shape = c.shape;
    s.radius = 0.5f;
    s.boxSize = {2, 3, 4};
    s.startSpeed = 0;
    s.Emit(200);
    Vec3 most(0);
    // Takes the maximum per axis, so the three values may come from different particles.
    for (const auto& p : s.Particles()) most = glm::max(most, glm::abs(p.position));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_LE(most[axis], c.extent[axis] + 1e-4f);
      EXPECT_GE(most[axis], c.extent[axis] * 0.8f) << "they fill the shape";
    }
  }
}

TEST_F(Particles, SameSeedSameParticles) {
  auto positions = [](uint64_t seed) {
    engine::ContextOptions options;
    options.seed = seed;
    engine::Context context({}, options);
    // This system is left to start by itself. Had it emitted nothing, both seeds would give empty
    // lists and the last check would fail.
    auto& s = context.GetWorld().Create("Effect").Add<ParticleSystem>();
    s.shape = engine::ParticleShape::Sphere;
    s.startSpeed = {1, 3};
    s.rateOverTime = 50;
    for (int i = 0; i < 30; ++i) context.Frame(1 / 60.f);
    std::vector<Vec3> out;
    for (const auto& p : s.Particles()) out.push_back(p.position);
    return out;
  };
  EXPECT_EQ(positions(7), positions(7));
  EXPECT_NE(positions(7), positions(8));
}

TEST(ParticleValue, ConstantsRangesAndCurves) {
  EXPECT_FLOAT_EQ(engine::ParticleValue(3).Evaluate(0.7f, 0.9f), 3);
  // The second argument picks the place within the range: 2 + 0.25 * (4 - 2) = 2.5.
  EXPECT_FLOAT_EQ(engine::ParticleValue(2, 4).Evaluate(0, 0.25f), 2.5f);
  engine::ParticleValue shaped(2);
  // The first argument runs along this curve, which scales the value: 0.25 lies halfway up to 1,
  // so 2 * 0.5 = 1. Past the last key its factor of 0.5 holds.
  shaped.curve = {{0, 0}, {0.5f, 1}, {1, 0.5f}};
  EXPECT_FLOAT_EQ(shaped.Evaluate(0.25f, 0), 1);
  EXPECT_FLOAT_EQ(shaped.Evaluate(0.75f, 0), 1.5f);
  EXPECT_FLOAT_EQ(shaped.Evaluate(2, 0), 1);
  const std::vector<engine::ParticleColorKey> fade = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}};
  EXPECT_EQ(engine::SampleGradient(fade, 0.5f), engine::Vec4(0.5f, 0, 0.5f, 0.5f));
  // No keys means opaque white, which leaves a colour it multiplies unchanged.
  EXPECT_EQ(engine::SampleGradient({}, 0.5f), engine::Vec4(1));
}

}  // namespace
