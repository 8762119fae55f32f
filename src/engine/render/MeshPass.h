#pragma once
#include <memory>
#include <vector>

#include "engine/render/FrameStats.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VertexLayout.h"
#include "engine/render/ViewSetup.h"

namespace engine {

class World;
class MeshCache;
struct GpuMesh;

// Draws the world's MeshRenderers: culled per view, grouped by mesh and look, one instanced
// call per group. Gather() once a frame, then any number of views.
class MeshPass {
 public:
  MeshPass();
  ~MeshPass();

  void Gather(World& world, MeshCache& cache);
  // Shadow casters into the bound shadow map, seen from the sun.
  void DrawShadowCasters(const Mat4& sunViewProjection, FrameStats& stats);
  // Solid looks, then the outline hulls of those that want one.
  void DrawOpaque(const ViewSetup& view, GLuint shadowMap, FrameStats& stats);
  // See-through previews, far to near, after everything solid.
  void DrawTranslucent(const ViewSetup& view, GLuint shadowMap, FrameStats& stats);
  // The light-space box around what casts and receives shadows in view (for fitting the map).
  bool ShadowBounds(const ViewSetup& view, const Mat4& sunView, float distance, Vec3& min, Vec3& max) const;

 private:
  struct Item {
    const GpuMesh* mesh;
    Sphere bounds;
    MeshInstance instance;
    uint32_t layerBit;
    MeshLook look;
    bool outline;
    bool castShadows;
  };
  struct Run {
    const GpuMesh* mesh;
    MeshLook look;
    bool outline;
    size_t first;
    GLsizei count;
  };
  enum class Pick { Shadow, Opaque, Translucent };

  void BuildRuns(const Frustum& frustum, uint32_t mask, Pick pick, Vec3 eye);
  void Upload();
  void DrawRuns(const GlProgram& program, bool outlines, FrameStats& stats);
  void SetViewUniforms(const GlProgram& program, const ViewSetup& view, GLuint shadowMap) const;

  std::unique_ptr<GlProgram> lit_;
  std::unique_ptr<GlProgram> litShadowed_;
  std::unique_ptr<GlProgram> outline_;
  std::unique_ptr<GlProgram> depth_;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;

  std::vector<MeshRenderer*> renderers_;
  std::vector<Item> items_;
  std::vector<std::pair<float, uint32_t>> visible_;
  std::vector<MeshInstance> staging_;
  std::vector<Run> runs_;
};

}  // namespace engine
