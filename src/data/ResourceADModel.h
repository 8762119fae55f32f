#pragma once
#include <boost/describe/class.hpp>

#include "data/GoodsType.h"

// The goods a field resource box pays at one statue level.
struct ResourceADModel {
  int StatueLevel = 0;
  int WoodNum = 0;
  int StoneNum = 0;
  int CoinNum = 0;

  // The amount of Coin, Wood or Stone; 0 for any other goods.
  int GetCount(GoodsType type) const {
    switch (type) {
      case GoodsType::Coin:
        return CoinNum;
      case GoodsType::Wood:
        return WoodNum;
      case GoodsType::Stone:
        return StoneNum;
      default:
        return 0;
    }
  }
};
BOOST_DESCRIBE_STRUCT(ResourceADModel, (), (StatueLevel, WoodNum, StoneNum, CoinNum))
