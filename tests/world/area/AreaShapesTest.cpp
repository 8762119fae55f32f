/*
 * Checks flat area shapes through the shared IContains interface: a table of points with the
 * expected answer, then two tests of how shapes react to being moved. The table's builder
 * functions make a fresh shape for each row that calls them, so no state passes between rows. Most
 * of the rows sit on or just beside a border, because which borders belong to a shape is what a
 * changed comparison would silently flip.
 */
#include <gtest/gtest.h>

#include <memory>

#include "world/area/XZCircular.h"
#include "world/area/XZQuadrilateral.h"
#include "world/area/XZSector.h"

namespace {

using engine::Vec3;

// PrintTo is found by GoogleTest through the argument's type, so a failing row prints its
// description instead of raw bytes. The shape is shared because parameters are copied.
struct Case {
  const char* what;
  std::shared_ptr<IContains> shape;
  Vec3 point;
  bool inside;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }
};

class AreaShapes : public ::testing::TestWithParam<Case> {};

TEST_P(AreaShapes, DecideInsideWithTheirOwnBounds) {
  const Case& c = GetParam();
  EXPECT_EQ(c.shape->Contains(c.point), c.inside) << c.what;
}

// Radius 2 with a strict comparison: (2, 0, 0) is out. (1.9, 5, 0) is in, since the height of 5 is
// left out of the distance.
std::shared_ptr<IContains> Circle() {
  return std::make_shared<XZCircular>(Vec3(0), 2.f);
}
// The angle is the whole opening, half to either side of +z: 90 puts the edges at 45 degrees, 270
// at 135.
std::shared_ptr<IContains> Sector(float angle) {
  return std::make_shared<XZSector>(Vec3(0), Vec3(0, 0, 1), angle, 5.f);
}
// Spans x from -1 to 1 and z from -2 to 2, so the point (1, 0, 0) lies exactly on P3-P4.
std::shared_ptr<IContains> Rectangle() {
  return std::make_shared<XZQuadrilateral>(Vec3(0), Vec3(0, 0, 1), Vec3(1, 0, 0), 2.f, 4.f);
}
// The upper stretch of the island, corners running the way that puts P1-P2 outside.
std::shared_ptr<IContains> UpperArea() {
  return std::make_shared<XZQuadrilateral>(Vec3(251, 0, 57.6f), Vec3(60.7f, 0, 57.6f),
                                           Vec3(-125.4f, 0, 114.4f), Vec3(119, 0, 448));
}
// A square whose winding gives negative turns inside, so its P1-P2 edge counts as inside.
std::shared_ptr<IContains> SquareClockwise() {
  return std::make_shared<XZQuadrilateral>(Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(2, 0, 2), Vec3(0, 0, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AreaShapes,
    ::testing::Values(Case{"height is ignored", Circle(), {1.9f, 5, 0}, true},
                      Case{"the rim is outside", Circle(), {2, 0, 0}, false},
                      Case{"the range is inside", Sector(90), {0, 0, 5}, true},
                      Case{"beyond the range", Sector(90), {0, 0, 5.01f}, false},
                      Case{"on the right edge at 45 degrees", Sector(90), {1, 0, 1}, false},
                      Case{"on the left edge at 45 degrees", Sector(90), {-1, 0, 1}, false},
                      Case{"just inside the edge", Sector(90), {0.9f, 0, 1}, true},
                      Case{"the centre", Sector(90), {0, 0, 0}, false},
                      Case{"behind a wide sector", Sector(270), {0, 0, -1}, false},
                      Case{"right of a wide sector", Sector(270), {1, 0, 0}, true},
                      Case{"left of a wide sector", Sector(270), {-1, 0, 0}, true},
                      Case{"a full circle holds its centre", Sector(360), {0, 0, 0}, true},
                      Case{"a full circle holds its range", Sector(360), {0, 0, -5}, true},
                      Case{"a rectangle holds its centre", Rectangle(), {0, 0, 0}, true},
                      Case{"edge P3-P4 is outside", Rectangle(), {1, 0, 0}, false},
                      Case{"edge P1-P2 of the island's upper area", UpperArea(), {100, 0, 57.6f}, false},
                      Case{"inside the upper area", UpperArea(), {100, 0, 200}, true},
                      Case{"the start is below", UpperArea(), {0, 0, 0}, false},
                      Case{"edge P1-P2 for the other winding", SquareClockwise(), {1, 0, 0}, true},
                      Case{"edge P2-P3 for the other winding", SquareClockwise(), {2, 0, 1}, false}));

// The axis vectors have lengths 3 and 7, yet the corners come out at 1 and 2 from the centre: size
// comes from the last two arguments alone.
TEST(AreaShape, RectangleCornersRunFromLowerLeftAndAQuadrilateralNeverMoves) {
  XZQuadrilateral rectangle(Vec3(0), Vec3(0, 0, 3), Vec3(7, 0, 0), 2, 4);
  EXPECT_EQ(rectangle.P1, Vec3(-1, 0, -2));
  EXPECT_EQ(rectangle.P2, Vec3(-1, 0, 2));
  EXPECT_EQ(rectangle.P3, Vec3(1, 0, 2));
  EXPECT_EQ(rectangle.P4, Vec3(1, 0, -2));
  IContains& shape = rectangle;
  shape.SetCenter(Vec3(50, 0, 50));
  shape.SetDir(Vec3(1, 0, 0));
  EXPECT_TRUE(shape.Contains(Vec3(0)));
  EXPECT_FALSE(shape.Contains(Vec3(50, 0, 50)));
}

// The direction (0, 3, 1) loses its height and is scaled to length 1. After the move, (13, 0, 0)
// lies 3 straight ahead, while (10, 0, 3) is 90 degrees off, past the 45 allowed.
TEST(AreaShape, ASectorFollowsItsCentreAndDirection) {
  XZSector sector(Vec3(0), Vec3(0, 3, 1), 90, 5);
  EXPECT_EQ(sector.Dir(), Vec3(0, 0, 1));
  IContains& shape = sector;
  shape.SetCenter(Vec3(10, 0, 0));
  shape.SetDir(Vec3(1, 0, 0));
  EXPECT_TRUE(shape.Contains(Vec3(13, 0, 0)));
  EXPECT_FALSE(shape.Contains(Vec3(10, 0, 3)));
  XZCircular circle(Vec3(0), 1);
  circle.SetCenter(Vec3(5, 0, 5));
  EXPECT_TRUE(circle.Contains(Vec3(5.5f, 0, 5)));
}

}  // namespace
