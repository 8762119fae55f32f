#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A flat-shaded, vertex-coloured triangle mesh on the CPU; the renderer uploads it once.
struct MeshData {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    uint32_t color;  // RGBA, 8 bits each, red in the lowest byte
  };
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle

  size_t TriangleCount() const { return indices.size() / 3; }
  // Appends another mesh moved by `transform`.
  void Append(const MeshData& other, const Mat4& transform);
  void Bounds(Vec3& min, Vec3& max) const;
};

}  // namespace engine
