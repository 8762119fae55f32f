/*
 * Runs the UI for a frame: it lays out the registered canvases, routes pointers through the result
 * and builds the draw list. UpdateLayout replaces frame_, and hit testing, drawing and the widget
 * listing all read from it. Screen layers work directly in pixels, while world layers are reached
 * by casting a ray through the camera. The theme is loaded on first use, after which the atlas is
 * frozen so that glyphs can be dropped without losing the sprites.
 */
#include "engine/ui/UiSystem.h"

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureAtlas.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiMesh.h"

namespace engine {

using namespace ui;

namespace {
// The height can double twice, from 1024 to 4096; at four bytes a texel the image goes from 8 to
// 32 MiB.
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 1024;
constexpr int kAtlasMaxHeight = 4096;
}  // namespace

// Members are initialised in the order they are declared, whatever the order here. The theme and
// the glyph cache are built from *fonts_ and *atlas_, so those two must be declared before them.
UiSystem::UiSystem(Context& context)
    : context_(context),
      screen_(context.Options().screenWidth, context.Options().screenHeight),
      atlas_(std::make_unique<TextureAtlas>(kAtlasWidth, kAtlasHeight, kAtlasMaxHeight)),
      fonts_(std::make_unique<FontLibrary>()),
      theme_(std::make_unique<Theme>(*fonts_, *atlas_)),
      glyphs_(std::make_unique<GlyphCache>(*atlas_)),
      router_(std::make_unique<PointerRouter>(*this)) {}

UiSystem::~UiSystem() = default;

void UiSystem::ProcessInput() {
  const Input& input = context_.GetInput();
  // Touches are routed through a fresh layout; a frame without any keeps the one the last frame
  // ended with, which is all that changed since.
  if (!input.FrameEvents().empty() || frame_.layers.empty()) UpdateLayout();
  // Routing comes first, because the lines below ask the router about the pointer's state after
  // these events. While the primary pointer is held the router's answer counts, not what lies
  // under it now.
  router_->Route(input.FrameEvents());
  pointerOverUi_ =
      router_->PrimaryHeld() ? router_->PrimaryOnUi() : RaycastTopmost(input.PrimaryPosition()) != nullptr;
}

void UiSystem::Layout() {
  UpdateLayout();
}

void UiSystem::UpdateLayout() {
  std::erase_if(canvases_, [](const Handle<Canvas>& c) { return !c; });
  std::vector<Canvas*> canvases;
  for (const Handle<Canvas>& c : canvases_) canvases.push_back(c.Get());
  frame_ = LayoutPass(screen_, insets_, camera_).Run(canvases);
}

void UiSystem::AddCanvas(Canvas& canvas) {
  canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Handle<Canvas>& c) { return !c || c.Get() == &canvas; });
}

Theme& UiSystem::GetTheme() {
  if (!themeLoaded_) {
    // Set before loading, so a call to GetTheme during the load returns instead of starting
    // another.
    themeLoaded_ = true;
    Assets& assets = context_.GetAssets();
    theme_->Load(assets.Load("ui/theme"), assets.FileName("ui/theme"));
    // What is in the atlas by now, the white patch and the theme's sprites, survives a Reset;
    // pictures added later do not.
    atlas_->Freeze();
  }
  return *theme_;
}

FontLibrary& UiSystem::Fonts() {
  GetTheme();
  return *fonts_;
}

GlyphCache& UiSystem::Glyphs() {
  return *glyphs_;
}

const engine::Image* UiSystem::AtlasTexture() const {
  return atlas_->Texture().get();
}

Object& UiSystem::Open(std::string_view layout, Object* parent) {
  Assets& assets = context_.GetAssets();
  const std::string key = "ui/" + std::string(layout);
  const Json& file = assets.Load(key);
  const std::string fileName = assets.FileName(key);
  if (!file.is_object() || !file.contains("objects") || !file["objects"].is_array() ||
      file["objects"].size() != 1)
    throw ContentError(fileName, "/objects", "a UI layout holds exactly one root object");
  return ObjectBuilder(assets, context_.GetWorld()).Build(file["objects"][0], fileName, parent, nullptr);
}

// Gives the world-space ray under a screen point by taking the point back through the camera
// matrix at depths -1 and 1. On a 1920 x 1080 screen the point (960, 540) becomes (0, 0), the
// middle of the view. Returns false without a camera or with an empty screen.
bool UiSystem::ScreenRay(Vec2 screenPoint, Vec3& origin, Vec3& direction) const {
  if (!camera_ || screen_.x <= 0 || screen_.y <= 0) return false;
  const Mat4 inverse = glm::inverse(camera_());
  const Vec2 ndc = screenPoint / screen_ * 2.0f - Vec2(1);
  Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
  Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
  if (nearPoint.w == 0 || farPoint.w == 0) return false;
  origin = Vec3(nearPoint) / nearPoint.w;
  direction = glm::normalize(Vec3(farPoint) / farPoint.w - origin);
  return true;
}

bool UiSystem::LayerPoint(const UiLayer& layer, Vec2 screenPoint, Vec2& point, float& distance) const {
  distance = 0;
  if (!layer.world) {
    point = screenPoint;
    return true;
  }
  Vec3 origin, direction;
  if (!ScreenRay(screenPoint, origin, direction)) return false;
  // Into the layer's space, where the canvas is the plane z = 0.
  const Vec3 o(layer.fromWorld * Vec4(origin, 1));
  const Vec3 d(layer.fromWorld * Vec4(direction, 0));
  if (std::abs(d.z) < 1e-9f) return false;
  // With o.z = 5 and d.z = -0.5 the ray meets the plane at t = 10. A negative t means the canvas
  // lies behind the ray's start.
  const float t = -o.z / d.z;
  if (t < 0) return false;
  point = Vec2(o + d * t);
  // Measured in the scene rather than in the layer, so hits on canvases of different scale can be
  // compared.
  distance = glm::length(Vec3(layer.toWorld * Vec4(d * t, 0)));
  return true;
}

UiSystem::Hit UiSystem::HitLayer(const UiLayer& layer, Vec2 screenPoint) const {
  Vec2 point;
  float distance = 0;
  if (!LayerPoint(layer, screenPoint, point, distance)) return {};
  // Backwards through drawing order, so the first match is the one drawn on top.
  for (auto it = layer.elements.rbegin(); it != layer.elements.rend(); ++it) {
    Graphic* graphic = it->graphic.Get();
    if (!graphic || !graphic->raycastTarget || !it->blocksRaycasts) continue;
    // Out in the world only what can be pressed takes a touch: a finger that lands on an HP
    // bar, a tip or a board's panel still moves the stick.
    if (layer.world && !SelectableAbove(&graphic->GetObject())) continue;
    if (it->clip >= 0 && !layer.clips[static_cast<size_t>(it->clip)].Contains(point)) continue;
    // Clips are tested in the layer's space, the rectangle in the graphic's own, hence the second
    // conversion.
    const Vec2 local(glm::inverse(it->toLayer) * Vec4(point, 0, 1));
    if (graphic->LocalRect().Contains(local)) return {&graphic->GetObject(), distance};
  }
  return {};
}

Object* UiSystem::RaycastTopmost(Vec2 screenPoint) {
  // Screen layers come last in drawing order, the topmost last of all.
  Hit nearest;
  // Going backwards meets the screen layers before the world layers, so any screen hit wins at
  // once. World hits are compared by distance, and on a tie the one drawn later stays.
  for (auto it = frame_.layers.rbegin(); it != frame_.layers.rend(); ++it) {
    const Hit hit = HitLayer(*it, screenPoint);
    if (!hit.object) continue;
    if (!it->world) return hit.object;
    if (!nearest.object || hit.distance < nearest.distance) nearest = hit;
  }
  return nearest.object;
}

bool UiSystem::ScreenToLocal(const Object& object, Vec2 screenPoint, Vec2& local) const {
  const Canvas* canvas = object.GetInParent<Canvas>();
  const Mat4 fromWorld = glm::inverse(object.WorldMatrix());
  // Under a screen canvas, or none, the object's world matrix already maps to screen pixels, so
  // its inverse is enough.
  if (!canvas || canvas->IsScreen()) {
    local = Vec2(fromWorld * Vec4(screenPoint, 0, 1));
    return true;
  }
  Vec3 origin, direction;
  if (!ScreenRay(screenPoint, origin, direction)) return false;
  // Meets the object's own plane z = 0, not its canvas's. The result is not limited to the
  // object's rectangle.
  const Vec3 o(fromWorld * Vec4(origin, 1));
  const Vec3 d(fromWorld * Vec4(direction, 0));
  if (std::abs(d.z) < 1e-9f) return false;
  local = Vec2(o + d * (-o.z / d.z));
  return true;
}

bool UiSystem::LocalToScreen(const Object& object, Vec2 local, Vec2& screenPoint) const {
  const Vec4 world = object.WorldMatrix() * Vec4(local, 0, 1);
  const Canvas* canvas = object.GetInParent<Canvas>();
  if (!canvas || canvas->IsScreen()) {
    screenPoint = Vec2(world);
    return true;
  }
  if (!camera_) return false;
  const Vec4 clip = camera_() * world;
  // At or behind the camera w is not positive, and dividing by it would fail or mirror the point.
  if (clip.w <= 0) return false;
  screenPoint = (Vec2(clip) / clip.w + Vec2(1)) * 0.5f * screen_;
  return true;
}

void UiSystem::Draw() {
  drawList_.Clear();
  UiMesh mesh(drawList_);
  for (const UiLayer& layer : frame_.layers) {
    mesh.BeginLayer(layer.world, layer.toWorld, layer.cameraMask, layer.sortOrder);
    for (const UiElement& e : layer.elements) {
      Graphic* graphic = e.graphic.Get();
      if (!graphic || e.alpha <= 0) continue;
      mesh.SetTransform(e.toLayer);
      // The mesh keeps this pointer into frame_, so the layout must not be rebuilt while graphics
      // populate the mesh.
      mesh.SetClip(e.clip >= 0 ? &layer.clips[static_cast<size_t>(e.clip)] : nullptr);
      mesh.SetAlpha(e.alpha);
      graphic->Populate(mesh, {*this, e.pixelsPerUnit, e.pixelExact});
    }
  }
  // Texels become fractions here, after the last Populate, so they match the atlas's final height
  // even if it grew during the loop.
  mesh.Finish();
}

const DrawList2D& UiSystem::BuildDrawList() {
  GetTheme();
  UpdateLayout();
  // Cleared before drawing, so that when it is set afterwards this pass ran out of room.
  atlasFull_ = false;
  Draw();
  if (atlasFull_) {
    // Glyphs of earlier screens filled the atlas: start it over with what shows now.
    glyphs_->Clear();
    atlasFull_ = false;
    // Draw empties the list first, so nothing from the failed pass remains. There is one retry
    // only: a screen too big for the atlas does not loop.
    Draw();
  }
  return drawList_;
}

// Lists the visible graphics with their bounds on screen, their text and whether a tap would reach
// something that can be pressed.
std::vector<UiSystem::Widget> UiSystem::Widgets() {
  UpdateLayout();
  std::vector<Widget> widgets;
  for (const UiLayer& layer : frame_.layers)
    for (const UiElement& e : layer.elements) {
      Graphic* graphic = e.graphic.Get();
      if (!graphic || e.alpha <= 0) continue;
      Object& object = graphic->GetObject();
      const Rect local = graphic->LocalRect();
      Widget w;
      w.object = &object;
      w.name = object.Name();
      if (const Text* text = object.GetInChildren<Text>()) w.text = text->text;
      // The rectangle on screen, from its corners.
      bool seen = true;
      const Vec2 corners[4] = {local.min, {local.min.x, local.max.y}, local.max, {local.max.x, local.min.y}};
      for (int i = 0; i < 4; ++i) {
        Vec2 p;
        // One corner that cannot be projected rules out the whole widget. The bounds are
        // axis-aligned, so a rotated graphic gets the box around it.
        seen = seen && LocalToScreen(object, corners[i], p);
        w.rect.min = i == 0 ? p : glm::min(w.rect.min, p);
        w.rect.max = i == 0 ? p : glm::max(w.rect.max, p);
      }
      if (!seen || w.rect.Empty()) continue;
      // Tests the centre only: a widget whose centre is covered by something outside its own
      // subtree is not tappable. The selectable may sit above the widget, so a label that takes
      // the hit inside a button counts.
      if (Object* top = RaycastTopmost(w.rect.Center());
          top && (top == &object || top->IsDescendantOf(object)))
        if (const Selectable* s = SelectableAbove(top)) w.tappable = s->IsInteractable();
      widgets.push_back(std::move(w));
    }
  return widgets;
}

}  // namespace engine
