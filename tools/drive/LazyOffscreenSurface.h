#pragma once
#include <memory>

#include "platform/EglOffscreenSurface.h"
#include "platform/GlSurface.h"

namespace drive {

// An off-screen GL surface made on first use, so a run without shots never touches GL.
class LazyOffscreenSurface : public platform::GlSurface {
 public:
  LazyOffscreenSurface(int width, int height) : width_(width), height_(height) {}
  void MakeCurrent() override { Surface().MakeCurrent(); }
  void Present() override { Surface().Present(); }
  int PixelWidth() const override { return width_; }
  int PixelHeight() const override { return height_; }

 private:
  platform::EglOffscreenSurface& Surface() {
    if (!surface_) surface_ = std::make_unique<platform::EglOffscreenSurface>(width_, height_);
    return *surface_;
  }
  int width_;
  int height_;
  std::unique_ptr<platform::EglOffscreenSurface> surface_;
};

}  // namespace drive
