#pragma once
#include <vector>

#include <boost/describe/class.hpp>

#include "data/FogPos.h"
#include "data/Index2.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "world/area/XZCircular.h"
#include "world/area/XZQuadrilateral.h"

// Row -> height of the cell's puff above y = 0.
using FogHeightDictY = engine::OrderedMap<int, float>;

// A stretch of ground whose puffs float at one height.
struct FogHeightZone {
  XZQuadrilateral Area;
  float Height = 0;
};
BOOST_DESCRIBE_STRUCT(FogHeightZone, (), (Area, Height))

// The fog of a new game written as rules: every 4 m cell whose point lies within Min..Max
// (x and z, inclusive), except inside the clearings; each puff at the height of the first zone
// holding its point, else 0.
struct FogLayout {
  engine::Vec2 Min{0};
  engine::Vec2 Max{-1};
  std::vector<XZCircular> Clearings;
  std::vector<FogHeightZone> Heights;
};
BOOST_DESCRIBE_STRUCT(FogLayout, (), (Min, Max, Clearings, Heights))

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
  // This data with the cells and heights of `Layout` added to the listed ones (listed heights
  // win).
  FogSO WithLayout() const;
};
BOOST_DESCRIBE_STRUCT(FogSO, (), (Fogs, HeightDictNew, Layout))
