#pragma once
#include <memory>
#include <vector>

#include "engine/render/FrameStats.h"
#include "engine/render/GlProgram.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewSetup.h"

namespace engine {

struct DrawList2D;

// Draws the UI's batched triangles: world layers inside each camera's picture, screen layers
// over the finished picture. Colours and texels are straight (not premultiplied) alpha.
class UiPass {
 public:
  UiPass();
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // Once a frame, before any layer is drawn.
  void Upload(const DrawList2D& list, uint64_t frame);
  // `canvas` is the size in canvas pixels that the target's `width` x `height` shows.
  void DrawScreenLayers(const DrawList2D& list, Vec2 canvas, int width, int height, FrameStats& stats);
  void DrawWorldLayers(const DrawList2D& list, const ViewSetup& view, FrameStats& stats);
  void Sweep(uint64_t oldestFrame) { textures_.Sweep(oldestFrame); }

 private:
  void SortLayers(const DrawList2D& list, bool worldSpace, uint32_t cameraMask);
  void DrawLayer(const DrawList2D& list, size_t layer, const Mat4& matrix, Vec2 scissorScale,
                 FrameStats& stats);

  std::unique_ptr<GlProgram> program_;
  TextureCache textures_;
  GLuint vertexArray_ = 0;
  StreamBuffer vertices_{GL_ARRAY_BUFFER};
  StreamBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};
  uint64_t frame_ = 0;
  std::vector<size_t> order_;
};

}  // namespace engine
