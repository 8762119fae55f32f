/*
 * Tells GL how mesh vertices and per-copy instance data lie in memory, using the slots shared by
 * the mesh shaders. Both functions write into the bound vertex array and capture the buffer bound
 * to GL_ARRAY_BUFFER at that moment, so both bindings must be in place before each call.
 */
#include "engine/render/VertexLayout.h"

#include "engine/render/MeshData.h"

namespace engine {

namespace {
const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}
}  // namespace

void BindMeshVertexAttributes() {
  constexpr GLsizei stride = sizeof(MeshData::Vertex);
  glEnableVertexAttribArray(attribute::kPosition);
  glVertexAttribPointer(attribute::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        Offset(offsetof(MeshData::Vertex, position)));
  glEnableVertexAttribArray(attribute::kNormal);
  glVertexAttribPointer(attribute::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        Offset(offsetof(MeshData::Vertex, normal)));
  glEnableVertexAttribArray(attribute::kColor);
  glVertexAttribPointer(attribute::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        Offset(offsetof(MeshData::Vertex, color)));
}

void BindMeshInstanceAttributes(size_t offset) {
  constexpr GLsizei stride = sizeof(MeshInstance);
  auto bind = [&](GLuint slot, size_t field) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, stride, Offset(offset + field));
    // Divisor 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(slot, 1);
  };
  // A mat4 attribute occupies four consecutive vec4 slots; column 2 goes to slot 5, 32 bytes into
  // the matrix.
  for (GLuint column = 0; column < 4; ++column)
    bind(attribute::kModel + column, offsetof(MeshInstance, model) + column * sizeof(Vec4));
  bind(attribute::kFlash, offsetof(MeshInstance, flash));
  bind(attribute::kTint, offsetof(MeshInstance, tint));
  bind(attribute::kOutline, offsetof(MeshInstance, outline));
  bind(attribute::kMisc, offsetof(MeshInstance, misc));
}

}  // namespace engine
