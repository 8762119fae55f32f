#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/Frustum.h"
#include "engine/render/Gl.h"

namespace engine {

struct MeshData;

// A mesh on the GPU. Its vertex array holds the per-vertex attributes; instance attributes
// are pointed at the frame's instance buffer when it is drawn.
struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  // In upload order: sorting by it gives the same draw order in every run, as addresses do not.
  uint32_t id = 0;
  Sphere bounds;       // local space, around the box below
  Vec3 halfExtent{0};  // of the local bounding box centred on bounds.center
};

// Uploads each mesh once and frees it after nobody holds its MeshData any more.
class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  const GpuMesh& Get(const std::shared_ptr<const MeshData>& mesh);
  // Frees the meshes whose data is gone.
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const MeshData> data;
    GpuMesh gpu;
  };
  GpuMesh Upload(const MeshData& mesh);
  static void Free(GpuMesh& mesh);
  std::unordered_map<const MeshData*, Entry> entries_;
  uint32_t uploads_ = 0;
};

}  // namespace engine
