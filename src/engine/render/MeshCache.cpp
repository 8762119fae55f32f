/*
 * Keeps one set of GL objects per CPU mesh, keyed by the mesh's address, made on the first Get()
 * and handed out again on later ones. Entries refer to the mesh weakly, so the cache does not keep
 * mesh data alive. Making and deleting entries calls GL, so a current context is needed, also in
 * the destructor while entries remain.
 */
#include "engine/render/MeshCache.h"

#include "engine/render/MeshData.h"
#include "engine/render/VertexLayout.h"

namespace engine {

MeshCache::~MeshCache() {
  for (auto& [data, entry] : entries_) Free(entry.gpu);
}

const GpuMesh& MeshCache::Get(const std::shared_ptr<const MeshData>& mesh) {
  auto [it, added] = entries_.try_emplace(mesh.get());
  // A freed mesh's address can come back for a new one: the weak pointer tells them apart.
  if (!added && it->second.data.lock() != mesh) {
    Free(it->second.gpu);
    added = true;
  }
  if (added) it->second = {mesh, Upload(*mesh)};
  // The reference survives later insertions, as rehashing an unordered_map does not move its
  // elements, but not a Sweep() that erases this entry.
  return it->second.gpu;
}

void MeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.data.expired()) {
      Free(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

GpuMesh MeshCache::Upload(const MeshData& mesh) {
  GpuMesh gpu;
  Vec3 min, max;
  mesh.Bounds(min, max);
  gpu.bounds.center = (min + max) * 0.5f;
  gpu.bounds.radius = glm::length(max - min) * 0.5f;
  gpu.halfExtent = (max - min) * 0.5f;
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  gpu.id = ++uploads_;

  glGenVertexArrays(1, &gpu.vertexArray);
  glBindVertexArray(gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshData::Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &gpu.indexBuffer);
  // The vertex array records this binding, so it must be bound before the index buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  BindMeshVertexAttributes();
  glBindVertexArray(0);
  return gpu;
}

void MeshCache::Free(GpuMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vertexArray);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
  mesh = {};
}

}  // namespace engine
