#pragma once
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A picture inside a texture. Texel coordinates count from the texture's first row, the
// way Image stores it; UI coordinates grow upwards, so the sprite's bottom is its last row.
struct Sprite {
  std::string name;
  std::shared_ptr<engine::Image> texture;
  int x = 0;  // first column and first (top) row in the texture
  int y = 0;
  int width = 0;
  int height = 0;
  // Slice insets in texels: left, bottom, right, top.
  Vec4 border{0};
  float pixelsPerUnit = 1;

  Vec2 NativeSize() const { return Vec2(width, height) / pixelsPerUnit; }
  // The texel at a fraction of the sprite: (0,0) its bottom left, (1,1) its top right.
  Vec2 Texel(Vec2 fraction) const { return {x + fraction.x * width, y + (1 - fraction.y) * height}; }
};

}  // namespace engine::ui
