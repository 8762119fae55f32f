#pragma once
#include <ostream>
#include <string>

#include "engine/Context.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace glm {
// Readable vectors in test failures.
inline void PrintTo(const vec2& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ")";
}
}  // namespace glm

// Builds UI in code and touches it, for tests. The default screen is 540 x 1170 pixels, so a
// screen canvas is 720 x 1560 units at 0.75 pixels per unit.
namespace uitest {

using engine::Object;
using engine::Vec2;

inline Object& MakeCanvas(engine::Context& ctx, const std::string& name, int sortOrder = 0) {
  Object& o = ctx.GetWorld().Create(name);
  o.Add<engine::ui::Canvas>().sortOrder = sortOrder;
  return o;
}

inline engine::ui::RectTransform& Place(Object& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                                        Vec2 size) {
  auto* rt = o.Get<engine::ui::RectTransform>();
  if (!rt) rt = &o.Add<engine::ui::RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return *rt;
}

// A flat image centred on `position` (units from the parent's centre).
inline Object& Box(Object& parent, const std::string& name, Vec2 position, Vec2 size,
                   bool raycastTarget = true) {
  Object& o = parent.CreateChild(name);
  Place(o, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), position, size);
  o.Add<engine::ui::Image>().raycastTarget = raycastTarget;
  return o;
}

// Screen pixels of a point given in canvas units from the screen's centre.
inline Vec2 Pixel(Vec2 units) {
  return Vec2(270, 585) + units * 0.75f;
}

inline void Touch(engine::Context& ctx, engine::PointerEvent::Kind kind, Vec2 pixel, int finger = 0) {
  ctx.GetInput().Queue({kind, finger, pixel});
  ctx.Frame(1 / 60.f);
}

inline void Tap(engine::Context& ctx, Vec2 pixel) {
  Touch(ctx, engine::PointerEvent::Kind::Down, pixel);
  Touch(ctx, engine::PointerEvent::Kind::Up, pixel);
}

}  // namespace uitest
