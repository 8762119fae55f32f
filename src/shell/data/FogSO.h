#pragma once
#include <vector>

#include <boost/describe/class.hpp>

#include "data/FogPos.h"
#include "data/Index2.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

// Row -> height of the cell's puff above y = 0.
using FogHeightDictY = engine::OrderedMap<int, float>;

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

  // The cell whose centre is nearest: x / 4 and z / 4 rounded, halves to the even neighbour.
  static Index2 PosToIndex(engine::Vec3 position);
  static engine::Vec3 IndexToPos(Index2 index);
  // 0 when the column or the row is missing.
  float GetHeightFromIndex(int x, int y) const;
  float GetHeightFromPos(engine::Vec3 position) const;
};
BOOST_DESCRIBE_STRUCT(FogSO, (), (Fogs, HeightDictNew))
