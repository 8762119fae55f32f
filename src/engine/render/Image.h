#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// RGBA8 pixels on the CPU (sprites, glyph atlases). The renderer uploads an image when its
// version changes, so writers bump it after every edit.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4, rows top to bottom
  uint64_t version = 0;
  // Texels are smoothed (text, panels) or kept crisp (pixel icons).
  bool smooth = true;
};

}  // namespace engine
