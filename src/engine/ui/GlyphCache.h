#pragma once
#include <cstdint>
#include <tuple>
#include <unordered_map>

#include "engine/ui/TextureAtlas.h"

namespace engine::ui {

class Font;

// Glyph pictures in the UI atlas, drawn once per font, glyph, pixel size and outline.
class GlyphCache {
 public:
  struct Entry {
    int x = 0;  // texels in the atlas; width 0 for blank glyphs
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;  // pixels from the pen to the picture's left edge
    int top = 0;   // pixels from the baseline up to the picture's top edge
  };

  explicit GlyphCache(TextureAtlas& atlas) : atlas_(atlas) {}
  // Null when the atlas has no room left; Clear() and draw again.
  const Entry* Get(Font& font, uint32_t glyph, int pixelSize, int outline);
  void Clear();
  size_t Count() const { return entries_.size(); }

 private:
  struct Key {
    const Font* font;
    uint32_t glyph;
    int pixelSize;
    int outline;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.font) ^
             (std::hash<uint64_t>()((uint64_t(k.glyph) << 32) ^ (uint64_t(k.pixelSize) << 12) ^
                                    uint64_t(k.outline)) *
              31);
    }
  };
  TextureAtlas& atlas_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine::ui
