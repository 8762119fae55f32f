#pragma once

namespace platform {

// Something OpenGL ES 3.0 can draw into: a window, or an off-screen buffer with no display.
class GlSurface {
 public:
  virtual ~GlSurface() = default;
  virtual void MakeCurrent() = 0;
  virtual void Present() = 0;
  // Size in pixels of what is drawn.
  virtual int PixelWidth() const = 0;
  virtual int PixelHeight() const = 0;
};

}  // namespace platform
