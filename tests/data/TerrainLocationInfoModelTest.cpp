/*
 * Tests the two areas a spawn location works out: the movement area, and the generation area in
 * which enemies may appear. With spawn points the generation area is a quadrilateral derived from
 * the camera and kept after the first call; without them it is the movement area, widened for a
 * circle, and made anew each time.
 */
#include <gtest/gtest.h>

#include "data/TerrainLocationInfoModel.h"
#include "engine/Context.h"
#include "support/NineBySixteen.h"

namespace {

using engine::Vec3;

TEST(EnemyLocation, TheGenerationRegionReachesAsFarAsTheCameraCanSeeASpawnPoint) {
  engine::Context ctx{{}, testing_support::NineBySixteen()};
  TerrainLocationInfoModel location;
  location.IsCircleArea = true;
  location.XZCircular = XZCircular(Vec3(0), 5);
  location.LocationInfoModels.push_back({Vec3(0), engine::Quat(1, 0, 0, 0)});
  const auto region = std::dynamic_pointer_cast<XZQuadrilateral>(location.GenerateArea());
  ASSERT_NE(region, nullptr);
  // The camera values are 16.604, 3.617 and 57.474, so the corners fall within 0.05 of these.
  const auto near = [](Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 0.05f && std::abs(a.z - b.z) < 0.05f; };
  EXPECT_TRUE(near(region->P1, {-19.6f, 0, -46.6f})) << region->P1.x << " " << region->P1.z;
  EXPECT_TRUE(near(region->P2, {-19.6f, 0, 13.3f})) << region->P2.x << " " << region->P2.z;
  EXPECT_TRUE(near(region->P3, {19.6f, 0, 13.3f}));
  EXPECT_TRUE(near(region->P4, {19.6f, 0, -46.6f}));
  EXPECT_EQ(location.GenerateArea(), region) << "worked out once";
  // The edge itself is outside: with radius 5, 4.9 is contained and 5 is not.
  EXPECT_TRUE(location.MovementArea()->Contains(Vec3(4.9f, 0, 0)));
  EXPECT_FALSE(location.MovementArea()->Contains(Vec3(5, 0, 0)));
}

TEST(EnemyLocation, WithoutSpawnPointsTheRegionIsTheMovementAreaWidenedAndNotKept) {
  engine::Context ctx{{}, testing_support::NineBySixteen()};
  TerrainLocationInfoModel location;
  location.IsCircleArea = true;
  location.XZCircular = XZCircular(Vec3(0), 5);
  const auto circle = std::dynamic_pointer_cast<XZCircular>(location.GenerateArea());
  ASSERT_NE(circle, nullptr);
  // The radius of 5 grows by 4.
  EXPECT_EQ(circle->Radius, 9);
  // The first result is still held here, so a new area cannot reuse its address.
  EXPECT_NE(location.GenerateArea(), circle);

  location.IsCircleArea = false;
  location.XZQuadrilateral = XZQuadrilateral(Vec3(-4, 0, -4), Vec3(-4, 0, 4), Vec3(4, 0, 4), Vec3(4, 0, -4));
  EXPECT_TRUE(location.GenerateArea()->Contains(Vec3(3, 0, 3)));
  // One unit beyond the edge at x = 4 is already outside; the circle's extra 4 is not added here.
  EXPECT_FALSE(location.GenerateArea()->Contains(Vec3(5, 0, 0)));
}

}  // namespace
