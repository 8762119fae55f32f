/*
 * Begin() prepares a half-size picture with the scene's depth copied in and its colour cleared,
 * the caller draws the puffs, and End() blends the result over the scene with one triangle. Both
 * must be given the same scene, viewport and part, because End() works out again which pixels
 * Begin() made fresh. The part is rounded outward to whole layer pixels on the way down, and
 * scaled back up by two for the scene.
 */
#include "engine/render/FogLayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/GlProgram.h"
#include "engine/render/GlState.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole
// viewport without a vertex buffer.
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

// Rounds up, so the last column or line of an odd size still has a layer pixel: 7 gives 4.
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
  // Zeroed names let Release() run again without deleting twice, and make the next Ensure() build
  // everything anew.
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

void FogLayer::Ensure(int width, int height) {
  if (framebuffer_ && width == width_ && height == height_) return;
  Release();
  width_ = width;
  height_ = height;
  color_ = MakeTexture(GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  // ES 3.0 copies depth only between equal formats, so this one has to match the depth format of
  // the scene.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the fog layer cannot be made");
}

PixelBox FogLayer::LayerPart(PixelBox part) const {
  // Pixel i of the layer covers the scene's pixels 2i and 2i + 1.
  const int x = part.x / 2, y = part.y / 2;
  // Scene pixels 3 to 6 (x 3, w 4) start at 1 and end at Half(7) = 4, giving layer pixels 1 to 3.
  return {x, y, std::min(Half(part.x + part.w), width_) - x, std::min(Half(part.y + part.h), height_) - y};
}

PixelBox FogLayer::ScenePart(PixelBox layerPart, const RenderTarget& scene) {
  const int x = layerPart.x * 2, y = layerPart.y * 2;
  // Those layer pixels 1 to 3 come back as scene pixels 2 to 7, or 2 to 6 when the scene is just 7
  // wide.
  return {x, y, std::min((layerPart.x + layerPart.w) * 2, scene.Width()) - x,
          std::min((layerPart.y + layerPart.h) * 2, scene.Height()) - y};
}

PixelBox FogLayer::WithMargin(PixelBox layerPart) const {
  const int x = std::max(layerPart.x - 1, 0), y = std::max(layerPart.y - 1, 0);
  return {x, y, std::min(layerPart.x + layerPart.w + 1, width_) - x,
          std::min(layerPart.y + layerPart.h + 1, height_) - y};
}

void FogLayer::Begin(const RenderTarget& scene, PixelBox viewport, PixelBox part) {
  Ensure(Half(scene.Width()), Half(scene.Height()));
  // Smooth sampling at the edge of the part blended reads a texel beyond it: that one is made
  // fresh too, or an earlier frame's fog would show along the edge.
  const PixelBox view = LayerPart(viewport), layer = WithMargin(LayerPart(part)),
                 from = ScenePart(layer, scene);
  // The scissor clips blits as well, so a box left by an earlier draw would cut the depth copy
  // short.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(from.x, from.y, from.x + from.w, from.y + from.h, layer.x, layer.y, layer.x + layer.w,
                    layer.y + layer.h, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(view.x, view.y, view.w, view.h);
  // The clear heeds the scissor but not the viewport. The box stays on for the puffs too, which
  // keeps them where depth and colour are fresh.
  glScissor(layer.x, layer.y, layer.w, layer.h);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void FogLayer::End(const RenderTarget& scene, PixelBox viewport, PixelBox part, FrameStats& stats) {
  const PixelBox to = ScenePart(LayerPart(part), scene);
  scene.Bind();
  glViewport(viewport.x, viewport.y, viewport.w, viewport.h);
  glScissor(to.x, to.y, to.w, to.h);
  glEnable(GL_SCISSOR_TEST);
  program_->Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glUniform1i(program_->Location("uLayer"), 0);
  // Half a texel per scene pixel, measured by the layer's own size, keeps the two-to-one match on
  // odd scenes: across 7 pixels and 4 texels, the pixel centre 6.5 samples at texel position 3.25.
  glUniform2f(program_->Location("uPixelToLayer"), 0.5f / static_cast<float>(width_),
              0.5f / static_cast<float>(height_));
  glDisable(GL_DEPTH_TEST);
  // The triangle winds counter-clockwise, which is the back under the GL_CW front of
  // StartDrawState(), so culling would drop it.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Blending, depth and culling go back to the values of StartDrawState(); the scissor test stays
  // on with the box set above.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  stats.Count(1);
}

}  // namespace engine
