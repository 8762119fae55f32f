#include <gtest/gtest.h>

#include <string>

#include "bot/Route.h"
#include "engine/Context.h"
#include "world/island/IslandEnemyLocations.h"
#include "world/island/IslandLayout.h"

// The bot's way over the real island's map, walked point by point as the route gives them.
namespace {

engine::Vec2 Flat(engine::Vec3 p) {
  return {p.x, p.z};
}

class Routes : public ::testing::Test {
 protected:
  // Follows the route from one place to another; each leg ends where the route pointed. Fails on a
  // leg through a closed camp's wall away from its gate.
  bool Walk(engine::Vec3 from, engine::Vec3 to, const std::string& camp) {
    const IslandSite& site = IslandLayout::Instance().Site(camp);
    const engine::Vec2 gate = Flat(site.position);
    const engine::Vec2 middle = IslandEnemyLocations::CampYardMiddle(gate, site.yaw);
    const auto inside = [&](engine::Vec2 p) {
      return glm::distance(p, middle) < IslandEnemyLocations::kCampWallRadius;
    };
    bot::Route route;
    engine::Vec3 at = from;
    for (int leg = 0; leg < 200; ++leg) {
      if (glm::distance(Flat(at), Flat(to)) < 1) return true;
      const engine::Vec3 next = route.Next(at, to);
      const bool byGate = glm::distance(Flat(at), gate) < 3 || glm::distance(Flat(next), gate) < 3;
      if (inside(Flat(at)) != inside(Flat(next)) && !byGate) {
        ADD_FAILURE() << "through the wall of " << camp << " from (" << at.x << ", " << at.z << ") to ("
                      << next.x << ", " << next.z << ")";
        return false;
      }
      at = next;
    }
    ADD_FAILURE() << "never got there; last at (" << at.x << ", " << at.z << ")";
    return false;
  }

  engine::Context ctx{{}, {}};
};

TEST_F(Routes, LeaveACampsYardByItsGateFromAgainstItsWall) {
  // Pressed against the highland camp's east wall after its fight, bound for the field beyond.
  const engine::Vec3 atWall(87.5f, 8, 68.8f), field = IslandLayout::Instance().Site("OpenCamp_1_6").position;
  EXPECT_TRUE(Walk(atWall, field, "Camp_1_1"));
  // In the wall's line itself, on the yard's side of it.
  EXPECT_TRUE(Walk({88.1f, 8, 70.1f}, field, "Camp_1_1"));
  // And from its yard's middle too.
  const IslandSite& camp = IslandLayout::Instance().Site("Camp_1_1");
  const engine::Vec2 middle = IslandEnemyLocations::CampYardMiddle(Flat(camp.position), camp.yaw);
  EXPECT_TRUE(Walk({middle.x, 8, middle.y}, field, "Camp_1_1"));
}

}  // namespace
