#pragma once
#include "platform/GlSurface.h"

namespace platform {

// An OpenGL ES 3.0 context drawing into a pbuffer, with no display: Mesa's surfaceless
// platform first, then an EGL device, then the default display. Throws std::runtime_error
// with one message naming what is missing when none of them gives a context.
class EglOffscreenSurface : public GlSurface {
 public:
  EglOffscreenSurface(int width, int height);
  ~EglOffscreenSurface() override;
  EglOffscreenSurface(const EglOffscreenSurface&) = delete;
  EglOffscreenSurface& operator=(const EglOffscreenSurface&) = delete;

  void MakeCurrent() override;
  void Present() override;
  int PixelWidth() const override { return width_; }
  int PixelHeight() const override { return height_; }
  // A new buffer of this size; what was drawn is lost.
  void Resize(int width, int height);

 private:
  void CreateBuffer();

  void* display_ = nullptr;
  void* config_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
  int width_;
  int height_;
};

}  // namespace platform
