#pragma once
#include <memory>

#include "engine/render/FrameStats.h"
#include "engine/render/Gl.h"

namespace engine {

class GlProgram;
class RenderTarget;

// A picture of half the columns and lines for the soft puffs (fog, smoke, dust): they are
// drawn into it against a copy of the scene's depth at that size, and it is blended over the
// scene once. Software GL pays per blended pixel, and fog stacks a dozen screens of them; the
// puffs are soft throughout, so a quarter of the pixels looks the same.
// Pixels of a picture from its bottom left.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

class FogLayer {
 public:
  FogLayer();
  ~FogLayer();
  FogLayer(const FogLayer&) = delete;
  FogLayer& operator=(const FogLayer&) = delete;

  // Binds the layer with a viewport over the same part of it as `viewport` of `scene`, and
  // `part` of it (the puffs' cover) cleared, holding the depth of `scene` and open to drawing;
  // `scene` is not multisampled. The fixed cost follows the part, not the screen.
  void Begin(const RenderTarget& scene, PixelBox viewport, PixelBox part);
  // Blends what was drawn since Begin() over that part of `scene`, and binds `scene`.
  void End(const RenderTarget& scene, PixelBox viewport, PixelBox part, FrameStats& stats);

 private:
  void Ensure(int width, int height);
  // `part` of a scene on the layer's pixels, then back on the scene's, whole layer pixels.
  PixelBox LayerPart(PixelBox part) const;
  static PixelBox ScenePart(PixelBox layerPart, const RenderTarget& scene);
  // A layer part and a texel round it, within the layer.
  PixelBox WithMargin(PixelBox layerPart) const;
  void Release();

  std::unique_ptr<GlProgram> program_;
  GLuint emptyArray_ = 0;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
