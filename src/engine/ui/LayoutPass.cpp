/*
 * Turns the canvases into a UiFrame in three walks per root canvas: Fit sizes content from the
 * leaves up, Arrange places rectangles from the root down, and Gather lists the graphics with
 * their matrix, alpha, hit blocking and clip. The order matters, since Arrange reads the sizes Fit
 * wrote and Gather reads the matrices that result from Arrange. Layers are sorted only at the end,
 * because Gather addresses them by index.
 */
#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// The layout asks every widget for its parts every frame: which parts a class is, is found once
// per concrete class, and an object's parts in one walk over its components.
enum Kind : uint8_t {
  kRect = 1 << 0,
  kText = 1 << 1,
  kLayoutGroup = 1 << 2,
  kSafeArea = 1 << 3,
  kCanvasGroup = 1 << 4,
  kCanvas = 1 << 5,
  kMask = 1 << 6,
  kGraphic = 1 << 7,
};

// A class can have several bits, as each cast is tested on its own. The cache is per thread, so it
// needs no lock.
uint8_t KindsOf(Component& c) {
  static thread_local std::unordered_map<const std::type_info*, uint8_t> known;
  const std::type_info* type = &typeid(c);
  if (auto it = known.find(type); it != known.end()) return it->second;
  const uint8_t kinds =
      (dynamic_cast<RectTransform*>(&c) ? kRect : 0) | (dynamic_cast<Text*>(&c) ? kText : 0) |
      (dynamic_cast<LayoutGroup*>(&c) ? kLayoutGroup : 0) | (dynamic_cast<SafeArea*>(&c) ? kSafeArea : 0) |
      (dynamic_cast<CanvasGroup*>(&c) ? kCanvasGroup : 0) | (dynamic_cast<Canvas*>(&c) ? kCanvas : 0) |
      (dynamic_cast<Mask*>(&c) ? kMask : 0) | (dynamic_cast<Graphic*>(&c) ? kGraphic : 0);
  known.emplace(type, kinds);
  return kinds;
}

// The first live component of each kind, as a lookup by type would find it.
struct Parts {
  RectTransform* rect = nullptr;
  Text* text = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  SafeArea* safeArea = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  Canvas* canvas = nullptr;
  Mask* mask = nullptr;
};

// The first match wins. The static cast is enough because the bit was set by a successful dynamic
// cast for the same class.
template <class T>
void Take(T*& part, uint8_t kinds, Kind kind, Component& c) {
  if ((kinds & kind) && !part) part = static_cast<T*>(&c);
}

Parts PartsOf(const Object& o) {
  Parts parts;
  for (const auto& owned : o.Components()) {
    Component& c = *owned;
    if (c.IsDestroying()) continue;
    const uint8_t kinds = KindsOf(c);
    // Components that are plain graphics, or none of the kinds, have no slot in Parts.
    if (!(kinds & ~kGraphic)) continue;
    Take(parts.rect, kinds, kRect, c);
    Take(parts.text, kinds, kText, c);
    Take(parts.layoutGroup, kinds, kLayoutGroup, c);
    Take(parts.safeArea, kinds, kSafeArea, c);
    Take(parts.canvasGroup, kinds, kCanvasGroup, c);
    Take(parts.canvas, kinds, kCanvas, c);
    Take(parts.mask, kinds, kMask, c);
  }
  return parts;
}

// PartsOf picks the first component without asking whether it is enabled, so a disabled first one
// hides a later enabled one of its kind.
template <class T>
T* Enabled(T* c) {
  return c && c->Enabled() ? c : nullptr;
}

// Transforms all four corners, since under rotation any of them can be the extreme one; a turned
// rectangle yields its larger enclosing box.
Rect Bounds(const Mat4& m, const Rect& r) {
  const Vec2 corners[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
  Rect out{Vec2(m * Vec4(corners[0], 0, 1)), Vec2(m * Vec4(corners[0], 0, 1))};
  for (const Vec2& c : corners) {
    const Vec2 p(m * Vec4(c, 0, 1));
    out.min = glm::min(out.min, p);
    out.max = glm::max(out.max, p);
  }
  return out;
}

// Draw glyphs at a few steps of scale only, so a growing dialog does not fill the atlas
// with every size it passes through.
float ScaleStep(float scale) {
  if (scale <= 0) return 1;
  // Rounds up to a power of the square root of 2, with a little slack: 1.01 stays at 1, while 1.2
  // becomes about 1.41.
  const float steps = std::ceil(std::log(scale) / std::log(std::sqrt(2.0f)) - 0.05f);
  return std::pow(std::sqrt(2.0f), steps);
}

}  // namespace

UiFrame LayoutPass::Run(const std::vector<Canvas*>& canvases) {
  UiFrame frame;
  for (Canvas* canvas : canvases) {
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
    Object& root = canvas->GetObject();
    RectTransform* rt = PartsOf(root).rect;
    if (!rt) continue;
    Fit(root);
    if (canvas->IsScreen())
      canvas->CoverScreen(screen_);
    else
      rt->ApplyFixed(rt->sizeDelta);
    Arrange(root, rt->LocalRect());

    UiLayer layer;
    layer.canvas = canvas;
    layer.world = !canvas->IsScreen();
    layer.toWorld = layer.world ? root.WorldMatrix() : Mat4(1);
    layer.fromWorld = glm::inverse(layer.toWorld);
    layer.cameraMask = layer.world ? 1u << root.Layer() : ~0u;
    layer.sortOrder = canvas->sortOrder;
    layer.pixelsPerUnit = layer.world ? WorldPixelsPerUnit(*canvas, layer.toWorld) : canvas->ScaleFactor();
    frame.layers.push_back(std::move(layer));
    // Gather may append layers and move the vector's storage, so it gets an index and not a
    // reference. A clip of -1 means unclipped.
    Gather(root, frame, frame.layers.size() - 1, 1, true, -1);
  }
  // World layers come first, then lower sort orders. Being stable, the sort keeps a nested canvas
  // after its outer one when their orders are equal.
  std::stable_sort(frame.layers.begin(), frame.layers.end(), [](const UiLayer& a, const UiLayer& b) {
    if (a.world != b.world) return a.world;
    return a.sortOrder < b.sortOrder;
  });
  return frame;
}

float LayoutPass::WorldPixelsPerUnit(const Canvas& canvas, const Mat4& toWorld) {
  if (!camera_) return canvas.pixelsPerUnit;
  if (!viewProjection_) viewProjection_ = camera_();
  // How many screen pixels one canvas unit spans where the canvas stands.
  const Mat4 toClip = *viewProjection_ * toWorld;
  const Vec4 a = toClip * Vec4(0, 0, 0, 1);
  const Vec4 b = toClip * Vec4(1, 0, 0, 1);
  // A point with w at or below zero is not in front of the camera, and dividing by it would give a
  // meaningless length.
  if (a.w <= 0 || b.w <= 0) return canvas.pixelsPerUnit;
  // Normalised coordinates span 2 across the screen, hence the half: a difference of 0.01 on a
  // 1000 pixel wide screen is 5 pixels, which ScaleStep raises to about 5.66.
  const float pixels = glm::length((Vec2(b) / b.w - Vec2(a) / a.w) * 0.5f * screen_);
  return pixels > 0 ? std::clamp(ScaleStep(pixels), 1 / 16.0f, 16.0f) : canvas.pixelsPerUnit;
}

// Children go first, so a group adds up sizes that are already fitted. ParentSize still holds the
// value of the last layout here, so a stretched object follows a resized parent one pass later.
void LayoutPass::Fit(Object& object) {
  for (Object* child : object.Children())
    if (child->ActiveSelf()) Fit(*child);
  const Parts parts = PartsOf(object);
  RectTransform* rt = parts.rect;
  if (!rt) return;
  if (Text* text = Enabled(parts.text); text && text->fitWidth)
    rt->sizeDelta.x = text->PreferredWidth() - (rt->anchorMax.x - rt->anchorMin.x) * rt->ParentSize().x;
  if (LayoutGroup* group = Enabled(parts.layoutGroup)) group->Fit(*rt);
}

// The group must run before the loop: it writes the children's anchors and positions, which Apply
// then reads.
void LayoutPass::Arrange(Object& object, const Rect& rect) {
  const Parts parts = PartsOf(object);
  if (LayoutGroup* group = Enabled(parts.layoutGroup))
    if (const RectTransform* rt = parts.rect) group->Arrange(*rt);
  for (Object* child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    const Parts childParts = PartsOf(*child);
    if (SafeArea* safe = Enabled(childParts.safeArea)) safe->Fit(screen_, insets_);
    Rect inner;
    if (RectTransform* rt = childParts.rect) {
      rt->Apply(rect);
      inner = rt->LocalRect();
    } else {
      // A plain object passes its parent's rectangle on.
      const Vec2 at(child->LocalPosition());
      inner = {rect.min - at, rect.max - at};
    }
    Arrange(*child, inner);
  }
}

// Lists an object's graphics before its children's, so elements stand in hierarchy order, parents
// first. `clip` indexes the clips of the current layer only.
void LayoutPass::Gather(Object& object, UiFrame& frame, size_t layerIndex, float alpha, bool blocks,
                        int clip) {
  if (!object.ActiveInHierarchy()) return;
  const Parts parts = PartsOf(object);
  if (CanvasGroup* group = Enabled(parts.canvasGroup)) {
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25; a group that ignores its parents
    // starts again from its own values.
    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
  }
  // The layer's own canvas is excluded, or the root would open a second layer for itself.
  if (Canvas* canvas = Enabled(parts.canvas);
      canvas && canvas->overrideSorting && frame.layers[layerIndex].canvas.Get() != canvas) {
    UiLayer nested;
    const UiLayer& outer = frame.layers[layerIndex];
    nested.canvas = canvas;
    nested.world = outer.world;
    nested.toWorld = outer.toWorld;
    nested.fromWorld = outer.fromWorld;
    nested.cameraMask = outer.cameraMask;
    nested.pixelsPerUnit = outer.pixelsPerUnit;
    nested.sortOrder = canvas->sortOrder;
    // Clip indices do not carry over between layers, so the region in force is copied in as entry
    // 0. `outer` must be read before the push_back, which can invalidate it.
    if (clip >= 0) nested.clips.push_back(outer.clips[static_cast<size_t>(clip)]);
    frame.layers.push_back(std::move(nested));
    layerIndex = frame.layers.size() - 1;
    clip = clip >= 0 ? 0 : -1;
  }

  UiLayer& layer = frame.layers[layerIndex];
  const Mat4 toLayer = layer.fromWorld * object.WorldMatrix();
  // On screen layers the matrix already contains the canvas scale; dividing it out leaves the
  // scale of the objects themselves.
  const float scale = glm::length(Vec3(toLayer[0])) / (layer.world ? 1 : layer.pixelsPerUnit);
  const float step = ScaleStep(scale);
  // Scaled flat on either axis, a graphic covers nothing (and would smear its edges across the screen).
  const bool flat = glm::length(Vec3(toLayer[0])) < 1e-6f || glm::length(Vec3(toLayer[1])) < 1e-6f;
  for (const auto& component : object.Components()) {
    if (flat || !(KindsOf(*component) & kGraphic)) continue;
    Graphic* graphic = static_cast<Graphic*>(component.get());
    if (graphic->IsDestroying() || !graphic->Enabled()) continue;
    UiElement e;
    e.graphic = graphic;
    e.toLayer = toLayer;
    e.alpha = alpha;
    e.blocksRaycasts = blocks;
    e.clip = clip;
    e.pixelsPerUnit = layer.pixelsPerUnit * step;
    e.pixelExact = !layer.world && std::abs(scale - 1) < 1e-3f;
    layer.elements.push_back(e);
  }
  // Comes after the object's own graphics were listed, so the mask cuts the children but not the
  // object itself. Nested masks build on the region already in force.
  if (Mask* mask = Enabled(parts.mask))
    if (const RectTransform* rt = parts.rect) {
      const Rect area = Bounds(toLayer, rt->LocalRect());
      const ClipRegion base = clip >= 0 ? layer.clips[static_cast<size_t>(clip)] : ClipRegion{};
      layer.clips.push_back(mask->inverse ? base.Without(area) : base.Within(area));
      clip = static_cast<int>(layer.clips.size()) - 1;
    }
  // `layer` must not be used once this loop starts, as a nested canvas may reallocate the layers.
  for (Object* child : object.Children()) Gather(*child, frame, layerIndex, alpha, blocks, clip);
}

}  // namespace engine::ui
