#include "engine/render/FogLayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/GlProgram.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {

constexpr const char* kVertex = R"(
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The layer holds premultiplied colour, so laying it over is one more puff's blend.
constexpr const char* kFragment = R"(
uniform sampler2D uLayer;
uniform vec2 uPixelToLayer;
out vec4 fragColor;
void main() {
  vec4 fog = texture(uLayer, gl_FragCoord.xy * uPixelToLayer);
  if (fog.a <= 0.003) discard;
  fragColor = fog;
}
)";

int Half(int size) {
  return std::max(1, (size + 1) / 2);
}

}  // namespace

FogLayer::FogLayer() : program_(std::make_unique<GlProgram>("fog layer", kVertex, kFragment)) {
  glGenVertexArrays(1, &emptyArray_);
}

FogLayer::~FogLayer() {
  Release();
  glDeleteVertexArrays(1, &emptyArray_);
}

void FogLayer::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

void FogLayer::Ensure(int width, int height) {
  if (framebuffer_ && width == width_ && height == height_) return;
  Release();
  width_ = width;
  height_ = height;
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the fog layer cannot be made");
}

void FogLayer::Begin(const RenderTarget& scene, int x, int y, int w, int h) {
  Ensure(Half(scene.Width()), Half(scene.Height()));
  // The layer's rectangle: pixel i of it covers the scene's pixels 2i and 2i + 1.
  const int lx = x / 2, ly = y / 2;
  const int lw = std::min(Half(x + w), width_) - lx, lh = std::min(Half(y + h), height_) - ly;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(lx * 2, ly * 2, std::min((lx + lw) * 2, scene.Width()),
                    std::min((ly + lh) * 2, scene.Height()), lx, ly, lx + lw, ly + lh, GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(lx, ly, lw, lh);
  glScissor(lx, ly, lw, lh);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void FogLayer::End(const RenderTarget& scene, int x, int y, int w, int h, FrameStats& stats) {
  scene.Bind();
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  program_->Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glUniform1i(program_->Location("uLayer"), 0);
  glUniform2f(program_->Location("uPixelToLayer"), 0.5f / static_cast<float>(width_),
              0.5f / static_cast<float>(height_));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  stats.Count(1);
}

}  // namespace engine
