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
class FogLayer {
 public:
  FogLayer();
  ~FogLayer();
  FogLayer(const FogLayer&) = delete;
  FogLayer& operator=(const FogLayer&) = delete;

  // Binds the layer, cleared, with the depth of `scene`'s rectangle (`x`, `y`, `w`, `h`) and a
  // viewport over the same part of it; `scene` is not multisampled.
  void Begin(const RenderTarget& scene, int x, int y, int w, int h);
  // Blends what was drawn since Begin() over that rectangle of `scene`, and binds `scene`.
  void End(const RenderTarget& scene, int x, int y, int w, int h, FrameStats& stats);

 private:
  void Ensure(int width, int height);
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
