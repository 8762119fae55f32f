/*
 * Turns shapes in a widget's space into batched triangles. Quad and Polygon both go through Emit,
 * which applies alpha, transform, pixel snapping and clipping, and then Append, which fixes the
 * winding and writes vertices and indices. The transform, clip, alpha and snap settings persist
 * until they are set again, and a shape needs a layer begun before it. Finish comes last and turns
 * texels into fractions of the texture size.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"

namespace engine::ui {

namespace {

using Poly = std::vector<UiMesh::Vertex>;

// Keeps the part of `in` where the coordinate `axis` is on the `keepAbove` side of `value`.
Poly ClipHalf(const Poly& in, int axis, float value, bool keepAbove) {
  // Walks the edges, keeping inside points and adding a new point wherever an edge crosses the
  // line. An edge from x = 0 to x = 10 cut at 4 gives t = 0.4, and a texel running from 0 to 20
  // becomes 8 there.
  Poly out;
  if (in.empty()) return out;
  const auto inside = [&](const UiMesh::Vertex& v) {
    return keepAbove ? v.position[axis] >= value : v.position[axis] <= value;
  };
  for (size_t i = 0; i < in.size(); ++i) {
    const UiMesh::Vertex& a = in[i];
    const UiMesh::Vertex& b = in[(i + 1) % in.size()];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out.push_back(a);
    if (ia != ib) {
      // One end is inside and the other is not, so the two coordinates differ and the divisor is
      // not zero.
      const float t = (value - a.position[axis]) / (b.position[axis] - a.position[axis]);
      out.push_back({glm::mix(a.position, b.position, t), glm::mix(a.texel, b.texel, t)});
    }
  }
  return out.size() >= 3 ? out : Poly{};
}

Poly ClipInside(Poly p, const Rect& r) {
  p = ClipHalf(p, 0, r.min.x, true);
  p = ClipHalf(p, 0, r.max.x, false);
  p = ClipHalf(p, 1, r.min.y, true);
  return ClipHalf(p, 1, r.max.y, false);
}

// The parts of `p` outside the hole: left, right, below and above it.
std::vector<Poly> ClipOutside(const Poly& p, const Rect& hole) {
  // For a square from 0 to 10 and a hole from 3 to 6 on both axes, left (x 0 to 3) and right (x 6
  // to 10) take the full height, while below and above cover only x 3 to 6. The pieces meet at
  // edges without overlapping, so translucent colour is not blended twice.
  std::vector<Poly> pieces;
  pieces.push_back(ClipHalf(p, 0, hole.min.x, false));
  const Poly rest = ClipHalf(p, 0, hole.min.x, true);
  pieces.push_back(ClipHalf(rest, 0, hole.max.x, true));
  const Poly middle = ClipHalf(rest, 0, hole.max.x, false);
  pieces.push_back(ClipHalf(middle, 1, hole.min.y, false));
  pieces.push_back(ClipHalf(middle, 1, hole.max.y, true));
  std::erase_if(pieces, [](const Poly& piece) { return piece.empty(); });
  return pieces;
}

// Red goes in the lowest byte and alpha in the highest: (1, 0.5, 0, 1) packs to 0xFF0080FF.
uint32_t Pack(Vec4 c) {
  const auto channel = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return channel(c.r) | channel(c.g) << 8 | channel(c.b) << 16 | channel(c.a) << 24;
}

}  // namespace

void UiMesh::BeginLayer(bool worldSpace, const Mat4& world, uint32_t cameraMask, int sortOrder) {
  DrawList2D::Layer layer;
  layer.worldSpace = worldSpace;
  layer.world = world;
  layer.cameraMask = cameraMask;
  layer.sortOrder = sortOrder;
  out_.layers.push_back(std::move(layer));
}

void UiMesh::Quad(const engine::Image* texture, const Rect& rect, Vec2 texelMin, Vec2 texelMax, Vec4 color) {
  if (rect.Empty()) return;
  Emit(texture,
       {{rect.min, texelMin},
        {{rect.max.x, rect.min.y}, {texelMax.x, texelMin.y}},
        {rect.max, texelMax},
        {{rect.min.x, rect.max.y}, {texelMin.x, texelMax.y}}},
       color);
}

// Needs at least as many texels as points.
void UiMesh::Polygon(const engine::Image* texture, const std::vector<Vec2>& points,
                     const std::vector<Vec2>& texels, Vec4 color) {
  std::vector<Vertex> polygon;
  for (size_t i = 0; i < points.size(); ++i) polygon.push_back({points[i], texels[i]});
  Emit(texture, std::move(polygon), color);
}

void UiMesh::Emit(const engine::Image* texture, std::vector<Vertex> polygon, Vec4 color) {
  color.a *= alpha_;
  if (color.a <= 0 || polygon.size() < 3 || out_.layers.empty()) return;
  for (Vertex& v : polygon) v.position = Vec2(transform_ * Vec4(v.position, 0, 1));
  if (snap_) {
    // The whole shape moves by the rounding of its first point, which keeps its size: a first
    // point at (10.3, 5.6) shifts everything by (-0.3, 0.4). This happens before clipping, so the
    // mask's edges stay where they are.
    const Vec2 shift = glm::round(polygon[0].position) - polygon[0].position;
    for (Vertex& v : polygon) v.position += shift;
  }
  const uint32_t packed = Pack(color);
  if (!clip_) {
    Append(texture, polygon, packed);
    return;
  }
  if (clip_->bounded) polygon = ClipInside(polygon, clip_->inside);
  std::vector<std::vector<Vertex>> pieces;
  if (!polygon.empty()) pieces.push_back(std::move(polygon));
  // Each hole cuts the pieces left by the holes before it.
  for (const Rect& hole : clip_->holes) {
    std::vector<std::vector<Vertex>> next;
    for (const auto& piece : pieces)
      for (auto& part : ClipOutside(piece, hole)) next.push_back(std::move(part));
    pieces = std::move(next);
  }
  for (const auto& piece : pieces) Append(texture, piece, packed);
}

void UiMesh::Append(const engine::Image* texture, const std::vector<Vertex>& polygon, uint32_t color) {
  // Counter-clockwise on screen, whichever way the shape was given or mirrored.
  float area = 0;
  // Sums twice the signed area, which is negative for a clockwise shape. Reversing the points
  // flips the sign, so the call below recurses once at most.
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) {
    std::vector<Vertex> reversed(polygon.rbegin(), polygon.rend());
    return Append(texture, reversed, color);
  }
  auto& batches = out_.layers.back().batches;
  // Only the last batch may be extended, or drawing order would change: textures A, B, A give
  // three batches.
  if (batches.empty() || batches.back().texture != texture) {
    DrawList2D::Batch batch;
    batch.texture = texture;
    batch.firstIndex = static_cast<uint32_t>(out_.indices.size());
    batches.push_back(batch);
    batchFirstVertex_.push_back(static_cast<uint32_t>(out_.vertices.size()));
  }
  const auto first = static_cast<uint32_t>(out_.vertices.size());
  for (const Vertex& v : polygon) out_.vertices.push_back({v.position, v.texel, color});
  // A fan around the first point, which is why shapes must be convex: a quad gives (0, 1, 2) and
  // (0, 2, 3).
  for (uint32_t i = 1; i + 1 < polygon.size(); ++i) {
    out_.indices.push_back(first);
    out_.indices.push_back(first + i);
    out_.indices.push_back(first + i + 1);
  }
  batches.back().indexCount = static_cast<uint32_t>(out_.indices.size()) - batches.back().firstIndex;
}

// Call it once, after the last shape, as a second call would divide again. Batches are visited in
// the order they were made, matching batchFirstVertex_, so the draw list must hold no batches when
// the UiMesh starts.
void UiMesh::Finish() {
  size_t batchIndex = 0;
  for (const auto& layer : out_.layers)
    for (const auto& batch : layer.batches) {
      const uint32_t begin = batchFirstVertex_[batchIndex];
      const uint32_t end = batchIndex + 1 < batchFirstVertex_.size()
                               ? batchFirstVertex_[batchIndex + 1]
                               : static_cast<uint32_t>(out_.vertices.size());
      ++batchIndex;
      if (!batch.texture || batch.texture->width == 0) continue;
      const Vec2 size(batch.texture->width, batch.texture->height);
      for (uint32_t v = begin; v < end; ++v) out_.vertices[v].uv /= size;
    }
}

}  // namespace engine::ui
