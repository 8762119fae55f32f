/*
 * Joins meshes under a transform and measures their bounding box.
 */
#include "engine/render/MeshData.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <limits>

namespace engine {

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
  const auto base = static_cast<uint32_t>(vertices.size());
  for (const Vertex& v : other.vertices)
    vertices.push_back(
        {Vec3(transform * Vec4(v.position, 1)), SafeNormalize(normalMatrix * v.normal), v.color});
  // Indices shift past the vertices already here: with 24 present, the other mesh's index 0
  // becomes 24.
  for (uint32_t i : other.indices) indices.push_back(base + i);
}

void MeshData::Bounds(Vec3& min, Vec3& max) const {
  min = Vec3(std::numeric_limits<float>::max());
  max = Vec3(std::numeric_limits<float>::lowest());
  for (const Vertex& v : vertices) {
    min = glm::min(min, v.position);
    max = glm::max(max, v.position);
  }
  // Without vertices the loop leaves min above max, so an empty mesh gets a zero box.
  if (vertices.empty()) min = max = Vec3(0);
}

}  // namespace engine
