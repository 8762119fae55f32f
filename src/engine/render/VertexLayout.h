#pragma once
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace engine {

// Attribute slots shared by every mesh shader.
namespace attribute {
inline constexpr GLuint kPosition = 0;
inline constexpr GLuint kNormal = 1;
inline constexpr GLuint kColor = 2;
inline constexpr GLuint kModel = 3;  // four slots, one per column
inline constexpr GLuint kFlash = 7;
inline constexpr GLuint kTint = 8;
inline constexpr GLuint kOutline = 9;
inline constexpr GLuint kMisc = 10;
}  // namespace attribute

// What one drawn copy of a mesh carries.
struct MeshInstance {
  Mat4 model;
  Vec4 flash;    // rgb, amount
  Vec4 tint;     // rgb, opacity
  Vec4 outline;  // rgb, width in metres
  Vec4 misc;     // x: receives shadows
};

// Position, normal and colour of MeshData::Vertex, for the bound vertex array and buffer.
void BindMeshVertexAttributes();
// Points the instance slots at `offset` bytes into the bound GL_ARRAY_BUFFER.
void BindMeshInstanceAttributes(size_t offset);

}  // namespace engine
