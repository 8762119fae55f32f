#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/FogPos.h"
#include "data/Index2.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "world/area/XZCircular.h"

// Row -> height of the cell's puff above y = 0.
using FogHeightDictY = engine::OrderedMap<int, float>;

// The fog of a new game written as rules: every 4 m cell whose point lies within Min..Max
// (x and z, inclusive) and on the island, except inside the clearings and around the named
// sites; each puff floats AboveGround over the ground at its point.
struct FogLayout {
  engine::Vec2 Min{0};
  engine::Vec2 Max{-1};
  std::vector<XZCircular> Clearings;
  std::vector<std::string> ClearSites;
  float SiteClearing = 6;
  float AboveGround = 3;
};
BOOST_DESCRIBE_STRUCT(FogLayout, (), (Min, Max, Clearings, ClearSites, SiteClearing, AboveGround))

// The fog of a new game and the height of each cell's puff.
struct FogSO {
  static constexpr int INTERVAL = 4;
  // The extent the fog was laid out on; upper bounds exclusive.
  static constexpr int X_MIN = -18;
  static constexpr int X_MAX = 38;
  static constexpr int Y_MIN = -18;
  static constexpr int Y_MAX = 61;

  std::vector<FogPos> Fogs;
  engine::OrderedMap<int, FogHeightDictY> HeightDictNew;
  FogLayout Layout;

  // The cell whose centre is nearest: x / 4 and z / 4 rounded, halves to the even neighbour.
  static Index2 PosToIndex(engine::Vec3 position);
  static engine::Vec3 IndexToPos(Index2 index);
  // 0 when the column or the row is missing.
  float GetHeightFromIndex(int x, int y) const;
  float GetHeightFromPos(engine::Vec3 position) const;
  // The walkable height at (x, z); none off the island.
  using GroundHeight = std::function<std::optional<float>(float x, float z)>;
  // This data with the cells and heights of `Layout` added to the listed ones (listed heights
  // win); `sites` are the clearings around the named sites.
  FogSO WithLayout(const GroundHeight& ground, const std::vector<XZCircular>& sites) const;
};
BOOST_DESCRIBE_STRUCT(FogSO, (), (Fogs, HeightDictNew, Layout))
