#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/PlaneGrid.h"

namespace {

using engine::Vec3;

std::vector<std::string> In(const engine::PlaneGrid<std::string>& grid, Vec3 min, Vec3 max) {
  std::vector<std::string> found;
  grid.ForEachIn(min, max, [&](const std::string& item) { found.push_back(item); });
  std::sort(found.begin(), found.end());
  return found;
}

// Cells of 4 m: a rectangle gathers the cells it touches, on either side of zero, whatever the height.
TEST(PlaneGrid, ARectangleGathersWhatStandsInTheCellsItTouches) {
  engine::PlaneGrid<std::string> grid(4);
  grid.Add("home", {1, 0, 1});
  grid.Add("west", {-1, 30, 1});
  grid.Add("far", {41, 0, -39});
  grid.Add("next door", {7.9f, 0, 3});

  using Names = std::vector<std::string>;
  EXPECT_EQ(In(grid, {0, 0, 0}, {2, 0, 2}), (Names{"home"}));
  EXPECT_EQ(In(grid, {-0.5f, 0, 0}, {2, 0, 2}), (Names{"home", "west"}));
  EXPECT_EQ(In(grid, {3.9f, -9, 0}, {4.1f, 9, 0.1f}), (Names{"home", "next door"}));
  EXPECT_EQ(In(grid, {40, 0, -40}, {40, 0, -40}), (Names{"far"}));
  EXPECT_EQ(In(grid, {-100, 0, -100}, {100, 0, 100}), (Names{"far", "home", "next door", "west"}));

  grid.Remove("home", {1, 0, 1});
  grid.Remove("west", {50, 0, 50});  // not where it was filed: stays
  EXPECT_EQ(In(grid, {-1, 0, 0}, {2, 0, 2}), (Names{"west"}));
}

}  // namespace
