/*
 * Checks what rays, swept spheres and overlap spheres report about a small fixed scene, and how
 * layer masks and the trigger flag filter the answers. SetUp lines the objects up along +z, and
 * the tests look at them from near the origin, so expected distances follow from positions and
 * half sizes. Changes made through an object's transform, layer or lifetime are followed by one
 * step before the next query is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::LayerBit;

// Seen from the origin along +z, the near faces lie at 1.75 for the zone, 4.75 for the wall and
// 7.5 for the enemy. Moving or resizing any of them changes the numbers expected below.
struct QueryTest : PhysicsFixture {
  static constexpr int kWalls = 9, kEnemies = 10;
  Object* ground = nullptr;
  Object* wall = nullptr;
  Object* enemy = nullptr;
  Object* zone = nullptr;

  void SetUp() override {
    ground = &Ground();
    zone = &Box("zone", {0, 0.5f, 2}, {2, 1, 0.5f});
    zone->Get<engine::BoxCollider>()->SetTrigger(true);
    wall = &Box("wall", {0, 0.5f, 5}, {2, 1, 0.5f}, kWalls);
    enemy = &Box("enemy", {0, 0.5f, 8}, {1, 1, 1}, kEnemies);
    Body(*enemy).SetKinematic(true);
  }
};

TEST_F(QueryTest, RaysHitTheNearestColliderOnTheMaskedLayers) {
  const Vec3 eye(0, 0.5f, 0);
  const Vec3 ahead(0, 0, 1);
  // The zone is nearer than the wall, but triggers are left out unless asked for.
  auto hit = physics.Raycast(eye, ahead, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, wall);
  EXPECT_NEAR(hit->distance, 4.75f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.75f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
  EXPECT_EQ(hit->collider, wall->Get<engine::BoxCollider>());

  struct Case {
    uint32_t mask;
    bool triggers;
    Object* expected;
  };
  // The mask lets the ray pass through the wall to the enemy. The last case finds nothing because
  // the ray runs level at y = 0.5, above the floor's top at 0.
  for (const Case& c : {Case{LayerBit(kEnemies), false, enemy}, Case{engine::kAllLayers, true, zone},
                        Case{LayerBit(kGroundLayer), false, nullptr}}) {
    hit = physics.Raycast(eye, ahead, 20, c.mask, c.triggers);
    EXPECT_EQ(hit ? hit->object : nullptr, c.expected);
  }
  // The wall's face is 4.75 m away, beyond the 4 m the ray may travel.
  EXPECT_FALSE(physics.Raycast(eye, ahead, 4, LayerBit(kWalls)));

  const auto all = physics.RaycastAll(eye, ahead, 20, engine::kAllLayers, true);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].object, zone);
  EXPECT_EQ(all[1].object, wall);
  EXPECT_EQ(all[2].object, enemy);
  EXPECT_NEAR(all[2].distance, 7.5f, 1e-3f);
}

// Still colliders are revisited only when their object moves: by itself, with its parent, or to
// another layer. One moved and then destroyed in the same frame is simply gone.
TEST_F(QueryTest, AStillColliderIsFoundWhereItWasMovedAndOnTheLayerItWasGiven) {
  constexpr int kCarts = 11;
  Object& cart = world.Create("cart");
  Object& load = cart.CreateChild("load");
  load.SetLayer(kCarts);
  load.SetLocalPosition({0, 0.5f, 20});
  load.Add<engine::BoxCollider>().SetSize({1, 1, 1});
  Run(kStep);
  const Vec3 eye(0, 0.5f, 0), ahead(0, 0, 1);
  const auto distanceTo = [&](uint32_t mask) {
    const auto hit = physics.Raycast(eye, ahead, 40, mask);
    return hit ? hit->distance : -1.f;
  };
  EXPECT_NEAR(distanceTo(LayerBit(kWalls)), 4.75f, 1e-3f);
  EXPECT_NEAR(distanceTo(LayerBit(kCarts)), 19.5f, 1e-3f);

  wall->SetPosition({0, 0.5f, 12});
  // Only the parent moves: the load's centre goes to -5 + 20 = 15, so its near face is at 14.5.
  cart.SetPosition({0, 0, -5});
  Run(kStep);
  EXPECT_NEAR(distanceTo(LayerBit(kWalls)), 11.75f, 1e-3f);
  EXPECT_NEAR(distanceTo(LayerBit(kCarts)), 14.5f, 1e-3f);

  wall->SetLayer(kEnemies);
  Run(kStep);
  EXPECT_EQ(distanceTo(LayerBit(kWalls)), -1.f);
  // The wall shares this layer now, but its face is at 11.75, so the enemy at 7.5 is still the
  // nearest.
  EXPECT_NEAR(distanceTo(LayerBit(kEnemies)), 7.5f, 1e-3f);

  cart.SetPosition({0, 0, 5});
  cart.Destroy();
  Run(kStep);
  EXPECT_EQ(distanceTo(LayerBit(kCarts)), -1.f);
}

TEST_F(QueryTest, SphereCastIgnoresTheGroundItStartsIn) {
  // With radius 0.5 the sphere reaches down to y = -0.2, so it already overlaps the floor when the
  // cast begins.
  const Vec3 start(0, 0.3f, 0);
  const uint32_t mask = LayerBit(kGroundLayer) | LayerBit(kEnemies);
  const auto hit = physics.SphereCast(start, 0.5f, {0, 0, 1}, 20, mask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, enemy);
  EXPECT_NEAR(hit->distance, 7.5f - 0.5f, 0.02f);
  EXPECT_NEAR(hit->normal.z, -1, 0.02f);

  EXPECT_FALSE(physics.SphereCast(start, 0.5f, {0, 0, 1}, 20, LayerBit(kGroundLayer)));
  const auto down = physics.SphereCast({0, 3, 0}, 0.5f, {0, -1, 0}, 10, mask);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->object, ground);
  EXPECT_NEAR(down->distance, 2.5f, 0.02f);
}

TEST_F(QueryTest, OverlapSphereFindsObjectsOnTheMaskedLayers) {
  using testing::ElementsAre;
  using testing::UnorderedElementsAre;
  const Vec3 between(0, 1.4f, 6.4f);  // reaches the wall and the enemy, not the ground
  // The floor is 1.4 m below the centre, just out of reach. The nearest edges of the wall and the
  // enemy are about 1.22 m and 1.17 m away.
  EXPECT_THAT(physics.OverlapSphere(between, 1.35f), UnorderedElementsAre(wall, enemy));
  EXPECT_THAT(physics.OverlapSphere(between, 1.35f, LayerBit(kEnemies)), ElementsAre(enemy));
  EXPECT_THAT(physics.OverlapSphere({0, 0.5f, 2}, 0.6f), ElementsAre(ground));
  EXPECT_THAT(physics.OverlapSphere({0, 0.5f, 2}, 0.6f, ~LayerBit(kGroundLayer), true), ElementsAre(zone));
}

}  // namespace
}  // namespace physics_test
