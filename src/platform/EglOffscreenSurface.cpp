/*
 * Builds an OpenGL ES 3.0 context on a pbuffer through EGL. The constructor goes through display,
 * API, configuration, context, buffer and binding in that order, as each step uses the handles
 * stored by the ones before it. A failing step throws through Fail(). Resize() replaces only the
 * buffer, so the context and the GL objects in it carry on.
 */
#include "platform/EglOffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <fmt/format.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// Matches whole names in a space-separated list. A plain strstr would find "EGL_EXT_platform"
// inside "EGL_EXT_platform_device"; here the "_" after the match rejects it and the search moves
// on. A null list, which EGL gives when it has no client extensions, has none.
bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name))
    if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
  return false;
}

// Tries the display platforms that need no window system, best first.
EGLDisplay OpenDisplay() {
  // Asking without a display returns the client extensions, which tell what platforms can be
  // requested before any display is open.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  // A display handle alone proves little: only one that also initialises is accepted, otherwise
  // the next candidate gets its turn. Initialising a display that is already initialised is
  // allowed and succeeds, so later surfaces can take this path again.
  auto tryDisplay = [](EGLDisplay display) {
    if (display == EGL_NO_DISPLAY) return EGL_NO_DISPLAY;
    EGLint major = 0, minor = 0;
    if (eglInitialize(display, &major, &minor)) return display;
    return EGL_NO_DISPLAY;
  };
  if (getPlatformDisplay && HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    if (EGLDisplay d =
            tryDisplay(getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr));
        d != EGL_NO_DISPLAY)
      return d;
  }
  auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
  if (getPlatformDisplay && queryDevices && HasExtension(clientExtensions, "EGL_EXT_platform_device")) {
    // At most eight devices are tried, in the order EGL lists them.
    EGLDeviceEXT devices[8];
    EGLint count = 0;
    if (queryDevices(8, devices, &count))
      for (EGLint i = 0; i < count; ++i)
        if (EGLDisplay d = tryDisplay(getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr));
            d != EGL_NO_DISPLAY)
          return d;
  }
  return tryDisplay(eglGetDisplay(EGL_DEFAULT_DISPLAY));
}

// eglGetError() reports on this thread's latest EGL call, so Fail must come before any other one.
// When that call itself succeeded, as with a search that matched nothing, the code shown is
// 0x3000, EGL_SUCCESS.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(fmt::format("no usable OpenGL ES 3.0: {} (EGL error {:#06x})", what,
                                       static_cast<unsigned>(eglGetError())));
}

}  // namespace

EglOffscreenSurface::EglOffscreenSurface(int width, int height) : width_(width), height_(height) {
  EGLDisplay display = OpenDisplay();
  if (display == EGL_NO_DISPLAY) Fail("no EGL display could be opened");
  display_ = display;
  if (!eglBindAPI(EGL_OPENGL_ES_API)) Fail("EGL offers no OpenGL ES");

  // Pairs of attribute and value, closed by EGL_NONE. The colour and depth sizes are minimums, so
  // the configuration chosen may have more bits.
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_DEPTH_SIZE,
                                     24,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  // A search without matches is still a successful call, hence the separate check of the count.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &found) || found == 0)
    Fail("no RGBA8 pbuffer configuration for OpenGL ES 3");
  config_ = config;

  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) Fail("an OpenGL ES 3.0 context cannot be made");
  context_ = context;
  // CreateBuffer() reads display_, config_ and the size; MakeCurrent() needs the surface it makes
  // and context_.
  CreateBuffer();
  MakeCurrent();
}

EglOffscreenSurface::~EglOffscreenSurface() {
  if (!display_) return;
  // EGL puts off destroying a surface or context that is still current, so both are released from
  // the thread first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(display_, surface_);
  if (context_) eglDestroyContext(display_, context_);
  // The display stays initialised: it is the process's one display, and terminating it would
  // unload the driver and load it afresh for the next surface.
}

void EglOffscreenSurface::CreateBuffer() {
  const EGLint attributes[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(display_, config_, attributes);
  if (surface == EGL_NO_SURFACE) Fail("a pbuffer cannot be made");
  surface_ = surface;
}

void EglOffscreenSurface::MakeCurrent() {
  // The same pbuffer serves for drawing and reading, so glReadPixels on the default framebuffer
  // sees what was drawn.
  if (!eglMakeCurrent(display_, surface_, surface_, context_)) Fail("the context cannot be made current");
}

void EglOffscreenSurface::Present() {
  // A pbuffer shows nothing; swapping still marks the end of a frame for the driver.
  eglSwapBuffers(display_, surface_);
}

void EglOffscreenSurface::Resize(int width, int height) {
  // An unchanged size keeps the buffer and its picture.
  if (width == width_ && height == height_) return;
  // A pbuffer's size is fixed when it is made, so it has to be replaced. It is unbound first,
  // since a current surface would outlive its destruction.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroySurface(display_, surface_);
  // Set before CreateBuffer(), which takes the new size from these fields.
  width_ = width;
  height_ = height;
  CreateBuffer();
  MakeCurrent();
}

}  // namespace platform
