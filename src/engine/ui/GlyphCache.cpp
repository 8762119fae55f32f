/*
 * Looks a glyph picture up by its key and, on a miss, rasterizes it, expands it to RGBA and writes
 * it into the atlas.
 */
#include "engine/ui/GlyphCache.h"

#include <vector>

#include "engine/ui/Font.h"

namespace engine::ui {

const GlyphCache::Entry* GlyphCache::Get(Font& font, uint32_t glyph, int pixelSize, int outline) {
  const Key key{&font, glyph, pixelSize, outline};
  if (auto it = entries_.find(key); it != entries_.end()) return &it->second;
  const GlyphBitmap bitmap = font.Rasterize(glyph, pixelSize, outline);
  Entry entry{0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
  // Blank glyphs such as a space take no atlas room but are still cached below.
  if (bitmap.width > 0 && bitmap.height > 0) {
    const auto spot = atlas_.Allocate(bitmap.width, bitmap.height);
    // A failure is not cached, so the same glyph can succeed after Clear.
    if (!spot) return nullptr;
    std::vector<uint8_t> rgba(bitmap.alpha.size() * 4, 255);
    for (size_t i = 0; i < bitmap.alpha.size(); ++i) rgba[i * 4 + 3] = bitmap.alpha[i];
    atlas_.Write(*spot, bitmap.width, bitmap.height, rgba.data());
    entry.x = spot->x;
    entry.y = spot->y;
  }
  return &entries_.emplace(key, entry).first->second;
}

void GlyphCache::Clear() {
  entries_.clear();
  atlas_.Reset();
}

}  // namespace engine::ui
