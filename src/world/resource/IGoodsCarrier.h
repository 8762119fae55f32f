#pragma once
#include "data/GoodsType.h"

// A worker that keeps what its hits release, to carry it to its warehouse. Looked up on the
// hitter's object when a node is hit by an ally.
class IGoodsCarrier {
 public:
  virtual ~IGoodsCarrier() = default;
  virtual void AddGoods(GoodsType type, int num) = 0;
};
