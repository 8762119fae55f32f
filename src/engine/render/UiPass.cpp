/*
 * Draws a DrawList2D in two stages: Upload copies all vertices and indices to the GPU, then the
 * world and screen calls choose and order their layers with SortLayers and issue their batches
 * through DrawLayer. The draw calls must receive the list that was uploaded, because batches are
 * ranges in those shared buffers. Upload also stores the frame number that stamps textures in the
 * cache. The order_ list is scratch space, rebuilt by each draw call.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList2D.h"

namespace engine {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

// Premultiplied on the way out, so filtered edges blend without dark fringes.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 color = texture(uTexture, vUv) * vColor;
  fragColor = vec4(color.rgb * color.a, color.a);
}
)";

// GL takes an offset into the bound buffer through a pointer parameter.
const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace

UiPass::UiPass() : program_(std::make_unique<GlProgram>("ui", kVertex, kFragment)) {
  glGenVertexArrays(1, &vertexArray_);
  // The vertex array records the index buffer and the buffer behind each attribute. Growing a
  // StreamBuffer keeps its name, so this setup is needed only once.
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
  constexpr GLsizei stride = sizeof(DrawList2D::Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(DrawList2D::Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(DrawList2D::Vertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalised bytes: 0 to 255 reaches the shader as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(DrawList2D::Vertex, color)));
  glBindVertexArray(0);
}

UiPass::~UiPass() {
  glDeleteVertexArrays(1, &vertexArray_);
}

void UiPass::Upload(const DrawList2D& list, uint64_t frame) {
  frame_ = frame;
  // An index buffer binding belongs to the bound vertex array, so filling indices_ with another
  // array bound would change that array.
  glBindVertexArray(0);
  vertices_.Fill(list.vertices.data(), list.vertices.size() * sizeof(DrawList2D::Vertex));
  indices_.Fill(list.indices.data(), list.indices.size() * sizeof(uint32_t));
}

// Screen layers ignore the mask; a world layer needs one bit in common with the camera, so mask 2
// is drawn for camera mask 3 but not for 4. Clearing order_ keeps its storage for the next call.
void UiPass::SortLayers(const DrawList2D& list, bool worldSpace, uint32_t cameraMask) {
  order_.clear();
  for (size_t i = 0; i < list.layers.size(); ++i)
    if (list.layers[i].worldSpace == worldSpace && (!worldSpace || (list.layers[i].cameraMask & cameraMask)))
      order_.push_back(i);
  // Ties keep list order; std::sort needs no buffer, unlike stable_sort.
  std::sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
    const int x = list.layers[a].sortOrder, y = list.layers[b].sortOrder;
    return x != y ? x < y : a < b;
  });
}

void UiPass::DrawLayer(const DrawList2D& list, size_t layer, const Mat4& matrix, Vec2 scissorScale,
                       FrameStats& stats) {
  glUniformMatrix4fv(program_->Location("uMatrix"), 1, GL_FALSE, &matrix[0][0]);
  for (const DrawList2D::Batch& batch : list.layers[layer].batches) {
    // Empty batches and ranges running past the index list are skipped, so GL is not asked to read
    // beyond the indices.
    if (batch.indexCount == 0 || batch.firstIndex + batch.indexCount > list.indices.size()) continue;
    const bool clip = scissorScale.x > 0;  // world layers have no screen rectangle
    if (clip && batch.scissor) {
      // The rectangle is x, y, width, height in canvas pixels. An 800 x 600 canvas on a 1600 x
      // 1200 target doubles (10, 20, 100, 50) to (20, 40, 200, 100). Negative extents become 0
      // because glScissor rejects them.
      const Vec4 r = batch.scissorRect * Vec4(scissorScale, scissorScale);
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(std::max(r.z, 0.f)),
                static_cast<GLsizei>(std::max(r.w, 0.f)));
    } else if (clip) {
      // The test may still be on from the previous batch, whose rectangle would otherwise cut this
      // one.
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.texture, frame_));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(uint32_t)));
    stats.Count(batch.indexCount / 3);
  }
}

void UiPass::DrawScreenLayers(const DrawList2D& list, Vec2 canvas, int width, int height, FrameStats& stats) {
  SortLayers(list, false, 0);
  // Returning here leaves the GL state untouched.
  if (order_.empty()) return;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The shader has already multiplied colour by alpha, so the source factor is one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_->Use();
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(program_->Location("uTexture"), 0);
  glBindVertexArray(vertexArray_);
  // The canvas origin is the bottom left with y upwards, as glScissor also counts, so clip
  // rectangles need scaling but no flip.
  const Mat4 matrix = glm::ortho(0.f, canvas.x, 0.f, canvas.y, -1.f, 1.f);
  const Vec2 scale(static_cast<float>(width) / canvas.x, static_cast<float>(height) / canvas.y);
  for (size_t layer : order_) DrawLayer(list, layer, matrix, scale, stats);
  // The last batch may have left clipping on. Depth testing and face culling remain off on return.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

void UiPass::DrawWorldLayers(const DrawList2D& list, const ViewSetup& view, FrameStats& stats) {
  SortLayers(list, true, view.cullingMask);
  if (order_.empty()) return;
  // Seen through the depth of the scene, but never hiding each other by depth.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_->Use();
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(program_->Location("uTexture"), 0);
  glBindVertexArray(vertexArray_);
  // The zero scale makes DrawLayer ignore clip rectangles, and each layer's own matrix places it
  // in the world.
  for (size_t layer : order_)
    DrawLayer(list, layer, view.viewProjection * list.layers[layer].world, Vec2(0), stats);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
