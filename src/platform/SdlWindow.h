#pragma once
#include <string>
#include <vector>

#include "platform/DeviceFacts.h"
#include "platform/GlSurface.h"
#include "platform/PlatformEvent.h"
#include "platform/QuitSignals.h"
#include "platform/SdlEventTranslator.h"

struct SDL_Window;

namespace platform {

struct WindowOptions {
  // Logical size; the drawn surface has more pixels on a dense display.
  int width = 540;
  int height = 1170;
  std::string title = "Brisktor";
  // Shrinks the window, keeping its shape, when the display is smaller than asked.
  bool fitToDisplay = true;
  bool vsync = true;
};

// The phone's screen on a desktop: a resizable portrait window with an OpenGL ES 3.0 context
// (24-bit depth, 8-bit stencil) whose events arrive as the platform's. Throws
// std::runtime_error, saying why, when no window or no usable context can be made.
class SdlWindow : public GlSurface {
 public:
  explicit SdlWindow(const WindowOptions& options = {});
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void MakeCurrent() override;
  void Present() override;
  int PixelWidth() const override;
  int PixelHeight() const override;

  // Everything that happened since the last call, SIGINT and SIGTERM included.
  std::vector<PlatformEvent> PollEvents();
  ScreenFacts Screen() const;

 private:
  void UpdateSizes();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  SdlEventTranslator translator_;
  QuitSignals signals_;
};

}  // namespace platform
