/*
 * Packs small RGBA pictures into one image, shelf by shelf. Allocate picks or opens a shelf and
 * returns where the picture starts; Write then copies texels there. The image grows in place, so
 * spots handed out earlier stay valid. Freeze marks the present content as permanent, and Reset
 * goes back to that state.
 */
#include "engine/ui/TextureAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine::ui {

TextureAtlas::TextureAtlas(int width, int height, int maxHeight)
    : image_(std::make_shared<engine::Image>()), maxHeight_(maxHeight) {
  image_->width = width;
  image_->height = height;
  image_->pixels.assign(static_cast<size_t>(width) * height * 4, 0);
}

// Doubles the height until neededBottom fits: from 1024, a need of 1100 gives 2048. The width
// never changes, so a texel's offset, y * width + x, survives the resize. On failure nothing has
// changed.
bool TextureAtlas::Grow(int neededBottom) {
  int height = image_->height;
  while (height < neededBottom) height *= 2;
  if (height > maxHeight_) return false;
  if (height != image_->height) {
    image_->height = height;
    image_->pixels.resize(static_cast<size_t>(image_->width) * height * 4, 0);
    ++image_->version;
  }
  return true;
}

std::optional<TextureAtlas::Spot> TextureAtlas::Allocate(int w, int h, int pad) {
  const int fullW = w + 2 * pad;
  const int fullH = h + 2 * pad;
  if (fullW > image_->width) return std::nullopt;
  // The lowest shelf that fits without wasting more than a third of its height.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_)
    if (s.height >= fullH && s.height * 2 <= fullH * 3 && s.used + fullW <= image_->width &&
        (!best || s.height < best->height))
      best = &s;
  if (!best) {
    if (!Grow(bottom_ + fullH)) return std::nullopt;
    shelves_.push_back({bottom_, fullH, 0});
    bottom_ += fullH;
    best = &shelves_.back();
  }
  const Spot spot{best->used + pad, best->y + pad};
  best->used += fullW;
  return spot;
}

// Rows and columns beyond the picture are clamped to its edge texels, so a 4 x 4 picture with
// extrude 2 covers 8 x 8. Keep extrude within the pad given to Allocate, or it overwrites a
// neighbour.
void TextureAtlas::Write(Spot at, int w, int h, const uint8_t* rgba, int extrude) {
  engine::Image& img = *image_;
  for (int row = -extrude; row < h + extrude; ++row) {
    const int srcRow = std::clamp(row, 0, h - 1);
    const int dstY = at.y + row;
    if (dstY < 0 || dstY >= img.height) continue;
    for (int col = -extrude; col < w + extrude; ++col) {
      const int dstX = at.x + col;
      if (dstX < 0 || dstX >= img.width) continue;
      const int srcCol = std::clamp(col, 0, w - 1);
      std::memcpy(&img.pixels[(static_cast<size_t>(dstY) * img.width + dstX) * 4],
                  &rgba[(static_cast<size_t>(srcRow) * w + srcCol) * 4], 4);
    }
  }
  ++img.version;
}

void TextureAtlas::Freeze() {
  frozen_ = shelves_;
  frozenBottom_ = bottom_;
  // Frozen shelves take no more pictures: a reset must not find half of one in use.
  for (Shelf& s : frozen_) s.used = image_->width;
  shelves_ = frozen_;
}

void TextureAtlas::Reset() {
  shelves_ = frozen_;
  // The image keeps its grown height; only the rows below the frozen shelves are cleared.
  const size_t keep = static_cast<size_t>(frozenBottom_) * image_->width * 4;
  std::fill(image_->pixels.begin() + static_cast<std::ptrdiff_t>(keep), image_->pixels.end(), 0);
  bottom_ = frozenBottom_;
  ++image_->version;
}

}  // namespace engine::ui
