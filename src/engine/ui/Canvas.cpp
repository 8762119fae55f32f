/*
 * Registers canvases with the UI system while they are enabled, finds the canvas that owns a draw
 * layer by walking up the parents, and fits a screen canvas to the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

BRISKTOR_COMPONENT(Canvas);

void Canvas::OnCreate() {
  if (!GetObject().Get<RectTransform>()) GetObject().Add<RectTransform>();
}

void Canvas::OnEnable() {
  Ctx().GetUi().AddCanvas(*this);
}

void Canvas::OnDisable() {
  Ctx().GetUi().RemoveCanvas(*this);
}

namespace {

// The layout asks every canvas this each frame: looked up by the cached cast.
Canvas* OwnCanvas(const Object& o) {
  for (const auto& c : o.Components())
    if (Canvas* canvas = ComponentCast<Canvas>(c.get()); canvas && !c->IsDestroying()) return canvas;
  return nullptr;
}

}  // namespace

bool Canvas::IsRoot() const {
  for (Object* o = GetObject().Parent(); o; o = o->Parent())
    if (Canvas* c = OwnCanvas(*o); c && c->Enabled()) return false;
  return true;
}

// Nearest enabled canvas, itself included, that owns a layer. Falls back to this one, for example
// when it is disabled and nothing above qualifies.
Canvas& Canvas::LayerCanvas() {
  for (Object* o = &GetObject(); o; o = o->Parent())
    if (Canvas* c = OwnCanvas(*o); c && c->Enabled() && c->OwnsLayer()) return *c;
  return *this;
}

void Canvas::CoverScreen(Vec2 screenSize) {
  // With a reference height of 1560, a 1170 by 780 screen gives factor 0.5 and a canvas of 2340 by
  // 1560 units.
  scaleFactor_ = screenSize.y / referenceHeight;
  Object& o = GetObject();
  // Screen pixels are the canvas's world space, whatever plain object holds it.
  const Vec3 parentScale = o.Parent() ? o.Parent()->LossyScale() : Vec3(1);
  // Divides out the parent's scale: under a parent scaled by 2, factor 0.5 needs a local scale of
  // 0.25.
  const Vec3 scale = Vec3(scaleFactor_) / parentScale;
  if (o.LocalScale() != scale) o.SetLocalScale(scale);
  const Vec3 centre(screenSize * 0.5f, 0);
  if (o.Position() != centre) o.SetPosition(centre);
  if (o.Rotation() != Quat(1, 0, 0, 0)) o.SetRotation(Quat(1, 0, 0, 0));
  RectTransform* rt = o.Get<RectTransform>();
  rt->pivot = Vec2(0.5f);
  rt->ApplyFixed(screenSize / scaleFactor_);
}

}  // namespace engine::ui
