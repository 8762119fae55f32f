/*
 * Opens a resizable window with an OpenGL ES 3 context and feeds SDL's event queue through the
 * translator. The constructor either finishes with both window and context or undoes what it made
 * and throws. Sizes come in two units, window units for SDL's mouse positions and pixels for the
 * drawn surface, and UpdateSizes hands both to the translator. PollEvents gathers one batch of
 * events and adds a quit asked for by a signal at its end.
 */
#include "platform/SdlWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace platform {

namespace {

// The message is built at the throw, before any cleanup can replace SDL's last error.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Must run before the window is created, since SDL picks the window's pixel format from these
// attributes. The reset drops values set earlier in the process.
void RequestEs30() {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// The asked size, made smaller with the same shape if the display cannot show it.
SDL_Point FittedSize(const WindowOptions& options) {
  SDL_Point size{options.width, options.height};
  SDL_Rect usable;
  if (!options.fitToDisplay || SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  // A 1080 by 1920 request on a usable area of 1920 by 1040 is limited by height: 988 / 1920 is
  // about 0.515, giving 556 by 988. The 1.0 keeps a small window from growing.
  const double scale = std::min({1.0, 0.95 * usable.w / options.width, 0.95 * usable.h / options.height});
  size.x = std::max(1, static_cast<int>(std::lround(options.width * scale)));
  size.y = std::max(1, static_cast<int>(std::lround(options.height * scale)));
  return size;
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
  // Our own handlers turn signals into a save-first quit; SDL's would skip the background.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Each finger arrives once, as itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Hints come before the video subsystem starts, so they already hold when SDL sets up its input.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a window");
  try {
    RequestEs30();
    const SDL_Point size = FittedSize(options);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Fail("cannot open a window for OpenGL ES 3.0");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("cannot make an OpenGL ES 3.0 context");
    int profile = 0;
    int major = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    // A driver may hand back another context than the one asked for, so both the attributes and
    // the version text are checked. glGetString needs the context current, which
    // SDL_GL_CreateContext has seen to.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (profile != SDL_GL_CONTEXT_PROFILE_ES || major < 3 || !version ||
        !std::string_view(version).starts_with("OpenGL ES 3")) {
      throw std::runtime_error(fmt::format("the OpenGL context is not OpenGL ES 3.0 or later (it is {})",
                                           version ? version : "unknown"));
    }
    if (options.vsync) SDL_GL_SetSwapInterval(1);
  } catch (...) {
    // A constructor that throws gets no destructor call, so what exists so far is released here,
    // context before window.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
  // Gives the translator real sizes before the first event arrives.
  UpdateSizes();
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::MakeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

void SdlWindow::Present() {
  SDL_GL_SwapWindow(window_);
}

int SdlWindow::PixelWidth() const {
  int width = 0;
  // The drawable size is in pixels and can exceed the window size on dense displays.
  SDL_GL_GetDrawableSize(window_, &width, nullptr);
  return width;
}

int SdlWindow::PixelHeight() const {
  int height = 0;
  SDL_GL_GetDrawableSize(window_, nullptr, &height);
  return height;
}

void SdlWindow::UpdateSizes() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  translator_.SetSizes(width, height, PixelWidth(), PixelHeight());
}

std::vector<PlatformEvent> SdlWindow::PollEvents() {
  std::vector<PlatformEvent> out;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      // Done before the next event is taken, so later positions in this same batch use the new
      // scale.
      UpdateSizes();
      out.emplace_back(ResizeEvent{PixelWidth(), PixelHeight()});
    }
    translator_.Translate(event, out);
  }
  // Asked after the queue is empty, so Quit closes the batch. If a window close already gave Quit,
  // RequestQuit adds nothing.
  if (signals_.Take()) translator_.RequestQuit(out);
  return out;
}

ScreenFacts SdlWindow::Screen() const {
  ScreenFacts screen;
  screen.pixelWidth = PixelWidth();
  screen.pixelHeight = PixelHeight();
  int width = 0;
  SDL_GetWindowSize(window_, &width, nullptr);
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // Desktops that do not say are taken as the usual 96 dots an inch.
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = 96;
  // Scales the display's figure to surface pixels: 96 dpi with a window 800 units wide and 1600
  // pixels across gives 192.
  screen.dpi = dpi * static_cast<float>(screen.pixelWidth) / static_cast<float>(std::max(1, width));
  return screen;
}

}  // namespace platform
