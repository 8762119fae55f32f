#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Image.h"

namespace engine::ui {

// One texture that many small pictures share, so the UI draws in few batches. Pictures
// go on shelves; when the shelves are full the texture grows downwards (texel positions of
// what is there stay valid) up to a limit. What was placed before Freeze() is kept by
// Reset(); the rest is dropped, which is how the glyph cache starts over when full.
class TextureAtlas {
 public:
  struct Spot {
    int x = 0;
    int y = 0;
  };

  TextureAtlas(int width, int height, int maxHeight);

  const std::shared_ptr<engine::Image>& Texture() const { return image_; }
  // Room for w x h texels with `pad` free texels around; null when the atlas is full.
  std::optional<Spot> Allocate(int w, int h, int pad = 1);
  // Copies `rgba` (w x h, rows top to bottom) to `at`, extending its edge texels `extrude`
  // texels outwards so filtering at the edges never picks up a neighbour.
  void Write(Spot at, int w, int h, const uint8_t* rgba, int extrude = 0);
  void Freeze();
  void Reset();

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };
  bool Grow(int neededBottom);

  std::shared_ptr<engine::Image> image_;
  int maxHeight_;
  std::vector<Shelf> shelves_;
  int bottom_ = 0;
  int frozenBottom_ = 0;
  std::vector<Shelf> frozen_;
};

}  // namespace engine::ui
