#include <gtest/gtest.h>

#include "../physics/PhysicsFixture.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"

namespace physics_test {
namespace {

using engine::LayerBit;
using engine::NavAgent;

constexpr int kWalls = 9;
const Vec3 kStart(0, 0, -5);
const Vec3 kGoal(0, 0, 5);

struct NavigationTest : PhysicsFixture {
  engine::Navigation& nav = ctx.GetNavigation();

  void SetUp() override {
    engine::NavGraphSpec spec;
    spec.min = {-10, -2, -10};
    spec.max = {10, 4, 10};
    spec.layerMask = LayerBit(kGroundLayer) | LayerBit(kWalls);
    nav.Define("island", spec);
    // Made after the graph was defined: the graph is built on first use, so it sees them.
    Ground();
    Box("wall", {0, 1, 0}, {10, 2, 1}, kWalls);
  }

  static float Widest(const std::vector<Vec3>& points) {
    float widest = 0;
    for (Vec3 p : points) widest = std::max(widest, std::abs(p.x));
    return widest;
  }
};

TEST_F(NavigationTest, PathsGoAroundObstacles) {
  const auto path = nav.FindPath("island", kStart, kGoal);
  ASSERT_GE(path.size(), 3u);
  EXPECT_LT(glm::distance(path.front(), kStart), 0.3f);
  EXPECT_LT(glm::distance(path.back(), kGoal), 0.3f);
  EXPECT_GT(Widest(path), 5.2f);
  EXPECT_TRUE(nav.FindPath("nowhere", kStart, kGoal).empty());
  EXPECT_TRUE(nav.FindPath("island", kStart, {0, 0, 40}).empty());  // far off the graph
  const auto toWall = nav.FindPath("island", kStart, {0, 1, 0});    // inside the wall: up to it
  ASSERT_FALSE(toWall.empty());
  EXPECT_LT(glm::distance(toWall.back(), Vec3(0, 0, 0)), 1.5f);
}

// Every graph searches with one shared query: taking turns, each still finds its own way.
TEST_F(NavigationTest, GraphsTakingTurnsEachSearchTheirOwnGround) {
  engine::NavGraphSpec open;
  open.min = {-10, -2, -10};
  open.max = {10, 4, 10};
  open.layerMask = LayerBit(kGroundLayer);  // the wall is not an obstacle here
  nav.Define("open", open);
  for (int turn = 0; turn < 2; ++turn) {
    EXPECT_GT(Widest(nav.FindPath("island", kStart, kGoal)), 5.2f) << turn;
    const auto straight = nav.FindPath("open", kStart, kGoal);
    ASSERT_EQ(straight.size(), 2u) << turn;
    EXPECT_LT(glm::distance(straight.back(), kGoal), 0.3f);
  }
  nav.Invalidate("island");  // built again: a new mesh for the shared query
  EXPECT_GT(Widest(nav.FindPath("island", kStart, kGoal)), 5.2f);
  EXPECT_EQ(nav.FindPath("open", kStart, kGoal).size(), 2u);
}

TEST_F(NavigationTest, AgentFindsItsWayAgainAfterKnockBackAndDash) {
  engine::Rigidbody& hero = Walker("hero", kStart);
  auto& agent = hero.GetObject().Add<NavAgent>();
  agent.SetGraphName("island");
  agent.SetMaxSpeed(4);
  std::vector<Vec3> trail;
  float facing = 0;
  int dashedAt = -1;
  for (int i = 0; i < 600 && !agent.HasArrived(); ++i) {
    agent.SetDestination(kGoal);  // as a chasing enemy would, every frame
    if (i == 60) {
      agent.SetCanMove(false);
      hero.SetVelocity({-6, 0, -4});
    }
    if (i == 75) agent.SetCanMove(true);
    if (dashedAt < 0 && i > 75 && std::abs(hero.Position().x) > 1.5f) {
      dashedAt = i;
      // On its way to one end of the wall, it dashes through it: the old way is no use now.
      hero.SetPosition({-3 * glm::sign(hero.Position().x), 0, 2});
    }
    Run(kStep);
    trail.push_back(hero.Position());
    const Vec3 v(hero.Velocity().x, 0, hero.Velocity().z);
    if (agent.CanMove() && glm::length(v) > 3)
      facing = glm::dot(hero.Rotation() * engine::kForward, glm::normalize(v));
  }
  EXPECT_TRUE(agent.HasArrived());
  ASSERT_GT(dashedAt, 0);
  EXPECT_LT(static_cast<int>(trail.size()) - dashedAt, 90);  // straight on from the new place
  EXPECT_LT(glm::distance(hero.Position(), kGoal), agent.StoppingDistance() + 0.05f);
  EXPECT_GT(facing, 0.95f);
}

// A dash that ends beyond the graph's edge: it walks straight back onto the graph and on home.
TEST_F(NavigationTest, AgentCarriedOffTheGraphWalksBackOntoIt) {
  engine::Rigidbody& guard = Walker("guard", {0, 0, -22});
  auto& agent = guard.GetObject().Add<NavAgent>();
  agent.SetGraphName("island");
  agent.SetMaxSpeed(4);
  for (int i = 0; i < 900 && !agent.HasArrived(); ++i) {
    agent.SetDestination(kStart);
    Run(kStep);
  }
  EXPECT_TRUE(agent.HasArrived());
  EXPECT_LT(glm::distance(guard.Position(), kStart), agent.StoppingDistance() + 0.05f);
}

TEST_F(NavigationTest, AgentWithoutABodyWalksItsTransformOnTheGround) {
  Object& walker = world.Create("walker");
  walker.SetPosition(kStart);
  auto& agent = walker.Add<NavAgent>();
  agent.SetGraphName("island");
  agent.SetDestination(kGoal);
  std::vector<Vec3> trail;
  for (int i = 0; i < 480; ++i) {
    Run(kStep);
    trail.push_back(walker.Position());
  }
  EXPECT_TRUE(agent.HasArrived());
  EXPECT_LT(glm::distance(walker.Position(), kGoal), agent.StoppingDistance() + 0.15f);
  EXPECT_GT(Widest(trail), 5.2f);  // round the wall's end
}

}  // namespace
}  // namespace physics_test
