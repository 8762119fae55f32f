#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Things that stand still, filed by where they stand on the ground plane (x and z), so that a
// question about one stretch of ground visits what stands there rather than the whole island.
template <class T>
class PlaneGrid {
 public:
  explicit PlaneGrid(float cellSize = 8) : cellSize_(cellSize) {}

  void Add(const T& item, Vec3 at) { cells_[Key(Cell(at.x), Cell(at.z))].push_back(item); }

  // `at` is where the item was added.
  void Remove(const T& item, Vec3 at) {
    const auto it = cells_.find(Key(Cell(at.x), Cell(at.z)));
    if (it == cells_.end()) return;
    std::erase(it->second, item);
    if (it->second.empty()) cells_.erase(it);
  }

  // Every item filed in a cell that meets the rectangle from `min` to `max` (x and z), some
  // just outside it among them.
  template <class F>
  void ForEachIn(Vec3 min, Vec3 max, F&& visit) const {
    for (int32_t z = Cell(min.z); z <= Cell(max.z); ++z)
      for (int32_t x = Cell(min.x); x <= Cell(max.x); ++x)
        if (const auto it = cells_.find(Key(x, z)); it != cells_.end())
          for (const T& item : it->second) visit(item);
  }

 private:
  int32_t Cell(float coordinate) const { return static_cast<int32_t>(std::floor(coordinate / cellSize_)); }
  static int64_t Key(int32_t x, int32_t z) {
    return (static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(z);
  }

  float cellSize_;
  std::unordered_map<int64_t, std::vector<T>> cells_;
};

}  // namespace engine
