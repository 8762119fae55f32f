#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/FrameStats.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/VertexLayout.h"
#include "engine/render/ViewSetup.h"

namespace engine {

class MeshCache;
struct GpuMesh;

// What the sun's shadows fall on in a view: the box around it in the sun's space (z along the
// light) and its lowest point in the world.
struct ShadowReceivers {
  Vec3 min;
  Vec3 max;
  float lowest;
};

// Draws the world's MeshRenderers: culled per view, grouped by mesh and look, one instanced
// call per group. Small plain meshes (figure limbs, props, litter) are moved into the world on
// the CPU and drawn together in one call per pass, as their many kinds would otherwise cost a
// call each. Gather() once a frame, then any number of views.
class MeshPass {
 public:
  MeshPass();
  ~MeshPass();

  void Gather(const std::vector<MeshRenderer*>& members, MeshCache& cache);
  // Only this mesh, for a picture of one thing; the next Gather() brings the world back.
  void GatherOne(const GpuMesh& mesh, const Mat4& model, const MeshRenderer& settings);
  // Shadow casters into the bound shadow map, seen from the sun.
  // Only those whose shadow can fall on the receivers inside the view.
  void DrawShadowCasters(const ViewSetup& view, const Mat4& sunViewProjection,
                         const ShadowReceivers& receivers, FrameStats& stats);
  // Solid looks.
  void DrawOpaque(const ViewSetup& view, GLuint shadowMap, FrameStats& stats);
  // The outline hulls of the solid things the last DrawOpaque drew that want one.
  void DrawOutlines(const ViewSetup& view, FrameStats& stats);
  // See-through previews, far to near, after everything solid.
  void DrawTranslucent(const ViewSetup& view, GLuint shadowMap, FrameStats& stats);
  // What can receive shadows in view, up to the sun's shadow distance (for fitting the map).
  std::optional<ShadowReceivers> FindShadowReceivers(const ViewSetup& view, const Mat4& sunView) const;

 private:
  struct Item {
    const GpuMesh* mesh;
    const MeshData* data;  // the CPU copy, when the item may join the merged call
    Sphere bounds;
    float bottom;  // lowest world height of its bounding box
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

  void Add(const GpuMesh& mesh, const MeshData* data, const Mat4& model, const MeshRenderer& settings,
           uint32_t layerBit);
  bool Mergeable(const Item& item, Pick pick) const;
  void AppendMerged(const Item& item);
  // The merged call of the last BuildRuns, with the program of the plain look bound.
  void DrawMerged(FrameStats& stats);
  void BuildRuns(Pick pick, const ViewSetup& view, const Frustum* sunFrustum,
                 const ShadowReceivers* receivers);
  // `onLook` readies and returns the program for a look whenever the look changes.
  template <class Switch>
  void DrawRuns(bool outlines, FrameStats& stats, Switch&& onLook);
  const GlProgram& Lit(MeshLook look, bool shadowed);
  // The view's uniforms and the shadow map's, on a lit program.
  void UseLit(const GlProgram& program, const ViewSetup& view, GLuint shadowMap) const;

  std::unique_ptr<GlProgram> lit_[3][2];  // by look, then shadowed
  std::unique_ptr<GlProgram> outline_;
  std::unique_ptr<GlProgram> depth_;
  StreamBuffer instances_{GL_ARRAY_BUFFER};

  std::vector<Item> items_;
  std::vector<std::pair<float, uint32_t>> visible_;
  std::vector<MeshInstance> staging_;
  std::vector<Run> runs_;
  MeshData merged_;
  GLuint mergedArray_ = 0;
  StreamBuffer mergedVertices_{GL_ARRAY_BUFFER};
  StreamBuffer mergedIndices_{GL_ELEMENT_ARRAY_BUFFER};
  StreamBuffer mergedInstance_{GL_ARRAY_BUFFER};
};

}  // namespace engine
