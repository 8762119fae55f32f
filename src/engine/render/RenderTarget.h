#pragma once
#include "engine/render/Gl.h"

namespace engine {

// A framebuffer of an RGBA8 colour buffer and, optionally, a depth buffer, possibly
// multisampled. Ensure() remakes it only when the wanted shape changed.
class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  void Ensure(int width, int height, int samples, bool depth);
  void Bind() const;
  GLuint Framebuffer() const { return framebuffer_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Copies the colour into `target` (0 is the surface), scaling with smoothing if sizes differ.
  void BlitTo(GLuint target, int width, int height) const;

 private:
  void Release();
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
  int samples_ = 0;
  bool hasDepth_ = false;
};

}  // namespace engine
