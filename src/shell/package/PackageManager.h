#pragma once
#include <map>
#include <string_view>

#include "data/GoodsType.h"
#include "engine/core/Signal.h"

// The player's inventory: one count per kind of goods. Every gain goes through AddGoods and
// every payment through ConsumeGoods; both raise OnGoodsChanged. It reaches the store only when
// the root saves, as the app goes to the background.
class PackageManager {
 public:
  struct Keys {
    // JSON {"Coin": 120, "Wood": 35}, through the encrypted form.
    static constexpr const char* SAVED_GOODS_KEY = "QK.VW.PM.SGK";
  };
  using GoodsMap = std::map<GoodsType, int>;

  // The load step, run by the root.
  void Awake();
  // False when nothing could be written; the stored inventory then stays as it was.
  bool Save() const;

  // A kind is present only while its count is above 0.
  const GoodsMap& GoodsDict() const { return goods_; }
  void SetGoodsDict(GoodsMap goods);
  int CountForGoodsType(GoodsType type) const;
  // Counts below 1 are ignored; gold wood and gold stone are booked as wood and stone. Counts
  // stop at the 32-bit maximum.
  void AddGoods(GoodsType type, int count);
  // For coins, the coin sound and a weak vibration first.
  void AddGoodsWithEffect(GoodsType type, int count);
  // Pays goods; false, with nothing changed, when fewer than count are held or count is negative.
  // itemName labels the coin analytics event.
  bool ConsumeGoods(GoodsType type, int count, std::string_view itemName = {});

  // (type, new count) after every change.
  engine::Signal<GoodsType, int> OnGoodsChanged;

 private:
  GoodsMap goods_;
};
