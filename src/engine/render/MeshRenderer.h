#pragma once
#include <boost/describe.hpp>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct MeshData;

// Gold repaints the mesh in shaded gold; Translucent draws it see-through with a tint, for
// building previews.
enum class MeshLook { Normal, Gold, Translucent };
BOOST_DESCRIBE_ENUM(MeshLook, Normal, Gold, Translucent)

// Draws a mesh at its object's transform. Renderers sharing a mesh and look are drawn together
// in one instanced call, so per-renderer settings that vary freely (flash, tint) cost nothing.
class MeshRenderer : public Component {
 public:
  // A key of content/models; resolved through the assets when the mesh is first needed.
  std::string model;
  bool castShadows = true;
  bool receiveShadows = true;
  MeshLook look = MeshLook::Normal;
  // Translucent: rgb tints the mesh, a is its opacity. A translucent mesh casts no shadow unless
  // it is a solid thing seen through for a moment, which keeps its shadow on the ground.
  Vec4 tint{0.55f, 0.85f, 1, 0.5f};
  bool translucentShadow = false;
  // A hurt flash: the lit colour moves toward flashColor by flashAmount (0 to 1), any look.
  Vec3 flashColor{1, 1, 1};
  float flashAmount = 0;
  // A dark rim around the silhouette; the mesh is drawn a second time, grown and inside out.
  bool outline = false;
  Vec3 outlineColor{0.16f, 0.11f, 0.09f};
  float outlineWidth = 0.04f;  // metres

  void SetMesh(std::shared_ptr<const MeshData> mesh);
  // The mesh to draw, loading `model` when it changed; null when there is none or it cannot
  // be built (the error goes to the log).
  const std::shared_ptr<const MeshData>& Mesh();

  void OnEnable() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(MeshRenderer, (Component),
                       (model, castShadows, receiveShadows, look, tint, translucentShadow, flashColor,
                        flashAmount, outline, outlineColor, outlineWidth),
                       (), ())

 private:
  std::shared_ptr<const MeshData> mesh_;
  std::string loadedModel_;
};

}  // namespace engine
