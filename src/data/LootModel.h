#pragma once
#include <cstdint>

#include <boost/describe/class.hpp>

#include "data/GoodsType.h"

// A row of a loot table: how many pickups of which goods, each worth Value.
struct LootModel {
  ::GoodsType GoodsType = ::GoodsType::Coin;
  int32_t TotalCount = 0;
  int32_t Value = 0;
  // The chance of a Vial row, 0 to 1.
  float Percentage = 0;
};
BOOST_DESCRIBE_STRUCT(LootModel, (), (GoodsType, TotalCount, Value, Percentage))
