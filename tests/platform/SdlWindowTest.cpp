#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "platform/SdlWindow.h"

namespace {

using platform::LifecycleEvent;
using platform::SdlWindow;

// Mesa unloads its driver with the last window, and what the driver keeps for the process's
// life then shows as leaks from a library that is gone. The game keeps it loaded while it runs,
// and so do these tests.
void KeepTheGlDriverLoaded() {
  static const bool loaded = [] {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // The library SDL picks depends on the profile asked for: the window's.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    return SDL_GL_LoadLibrary(nullptr) == 0;
  }();
  (void)loaded;
}

// Null, with the reason, where this machine can show no window with OpenGL ES 3.0.
std::unique_ptr<SdlWindow> TryOpen(std::string& why) {
  KeepTheGlDriverLoaded();
  platform::WindowOptions options;
  options.width = 90;
  options.height = 195;
  options.vsync = false;
  options.fitToDisplay = false;
  try {
    return std::make_unique<SdlWindow>(options);
  } catch (const std::runtime_error& error) {
    why = error.what();
    return nullptr;
  }
}

TEST(SdlWindow, ClearsToAColourThatReadsBack) {
  std::string why;
  auto window = TryOpen(why);
  if (!window) GTEST_SKIP() << "no window here: " << why;
  window->MakeCurrent();
  const int width = window->PixelWidth();
  const int height = window->PixelHeight();
  ASSERT_GE(width, 90);
  EXPECT_NEAR(static_cast<double>(width) / height, 90.0 / 195.0, 0.02) << "portrait, as asked";

  glViewport(0, 0, width, height);
  glClearColor(0.2f, 0.6f, 0.9f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  unsigned char pixel[4] = {};
  glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_NEAR(pixel[0], 51, 1);
  EXPECT_NEAR(pixel[1], 153, 1);
  EXPECT_NEAR(pixel[2], 230, 1);
  window->Present();

  GLint depth = 0;
  GLint stencil = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                        &depth);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                        &stencil);
  EXPECT_GE(depth, 24);
  EXPECT_GE(stencil, 8);
}

TEST(SdlWindow, ASignalGoesToTheBackgroundThenQuits) {
  std::string why;
  auto window = TryOpen(why);
  if (!window) GTEST_SKIP() << "no window here: " << why;
  window->PollEvents();
  std::raise(SIGTERM);
  std::vector<LifecycleEvent> lifecycle;
  for (const auto& event : window->PollEvents()) {
    if (const auto* e = std::get_if<LifecycleEvent>(&event)) lifecycle.push_back(*e);
  }
  EXPECT_EQ(lifecycle, (std::vector{LifecycleEvent::Background, LifecycleEvent::Quit}));
}

TEST(QuitSignals, ReportEachSignalOnce) {
  platform::QuitSignals signals;
  EXPECT_FALSE(signals.Take());
  std::raise(SIGINT);
  EXPECT_TRUE(signals.Take());
  EXPECT_FALSE(signals.Take());
}

}  // namespace
