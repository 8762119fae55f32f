#pragma once
#include <vector>

#include "engine/ui/Rect.h"

namespace engine::ui {

// What masks leave visible (and hittable) of a layer: inside `inside` when bounded, and
// outside every hole. In the layer's own space.
struct ClipRegion {
  bool bounded = false;
  Rect inside;
  std::vector<Rect> holes;

  bool Contains(Vec2 p) const {
    if (bounded && !inside.Contains(p)) return false;
    for (const Rect& hole : holes)
      if (hole.Contains(p)) return false;
    return true;
  }
  ClipRegion Within(const Rect& rect) const {
    ClipRegion c = *this;
    c.inside = bounded ? inside.Intersect(rect) : rect;
    c.bounded = true;
    return c;
  }
  ClipRegion Without(const Rect& rect) const {
    ClipRegion c = *this;
    c.holes.push_back(rect);
    return c;
  }
};

}  // namespace engine::ui
