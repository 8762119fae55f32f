#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

// An axis-aligned rectangle by its corners, +y up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromPositionSize(Vec2 position, Vec2 size) { return {position, position + size}; }
  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // The point at a normalised position inside: (0,0) bottom left, (1,1) top right.
  Vec2 At(Vec2 normalized) const { return min + Size() * normalized; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  Rect Intersect(const Rect& o) const {
    return {glm::max(min, o.min), glm::max(glm::max(min, o.min), glm::min(max, o.max))};
  }
  Rect Inflate(float by) const { return {min - Vec2(by), max + Vec2(by)}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
