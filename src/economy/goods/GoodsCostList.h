#pragma once
#include <vector>

#include "data/ConstructionMetaModel.h"
#include "data/GoodsType.h"

namespace engine {
class Object;
}

// The cost row of an upgrade dialog: each child of the list shows one goods type of the price
// (a goods icon, on its "Icon" child or on itself, and "Count"), in the price's order. A count held short
// reads red.
struct GoodsCostList {
  struct Entry {
    GoodsType type;
    int amount;
    bool enough;
  };
  // Fills the children from the first, hides the rest, and answers each entry with whether it is held.
  static std::vector<Entry> Fill(engine::Object& list, const GoodsPrice& price);
  // A single special item (an amount of 1 of anything but coins, wood and stone) shows no count.
  static bool ShowsCount(GoodsType type, int amount);
};
