#pragma once
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/ClipRegion.h"

namespace engine::ui {

// Builds the draw list: widgets hand it shapes in their own space, it places them in the
// layer, cuts them to the masks and batches them by texture. Texture coordinates are given
// in texels and divided by the texture's size at the end, so a texture may grow meanwhile.
class UiMesh {
 public:
  explicit UiMesh(DrawList2D& out) : out_(out) {}

  void BeginLayer(bool worldSpace, const Mat4& world, uint32_t cameraMask, int sortOrder);
  void SetTransform(const Mat4& localToLayer) { transform_ = localToLayer; }
  void SetClip(const ClipRegion* clip) { clip_ = clip; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // Moves each quad to whole pixels (screen text stays sharp).
  void SetPixelSnap(bool snap) { snap_ = snap; }
  bool ScreenLayer() const { return !out_.layers.empty() && !out_.layers.back().worldSpace; }

  // A rectangle; `texelMin` shows at its bottom left corner and `texelMax` at its top right.
  void Quad(const engine::Image* texture, const Rect& rect, Vec2 texelMin, Vec2 texelMax, Vec4 color);
  // A convex polygon with a texel per point.
  void Polygon(const engine::Image* texture, const std::vector<Vec2>& points, const std::vector<Vec2>& texels,
               Vec4 color);
  void Finish();

  struct Vertex {
    Vec2 position;
    Vec2 texel;
  };

 private:
  void Emit(const engine::Image* texture, std::vector<Vertex> polygon, Vec4 color);
  void Append(const engine::Image* texture, const std::vector<Vertex>& polygon, uint32_t color);

  DrawList2D& out_;
  Mat4 transform_{1};
  const ClipRegion* clip_ = nullptr;
  float alpha_ = 1;
  bool snap_ = false;
  std::vector<uint32_t> batchFirstVertex_;  // per batch of every layer, in order
};

}  // namespace engine::ui
