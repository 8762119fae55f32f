#pragma once
#include "engine/Context.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

// A finger down and up on the middle of a UI object, through the real hit test, with one
// frame after each; `frame` runs a frame as the test's app does.
template <class Frame>
void TapOn(engine::Context& ctx, const engine::Object& object, Frame&& frame) {
  const engine::Vec2 at = object.Get<engine::ui::RectTransform>()->WorldRect().Center();
  ctx.GetInput().Queue({engine::PointerEvent::Kind::Down, 0, at});
  frame();
  ctx.GetInput().Queue({engine::PointerEvent::Kind::Up, 0, at});
  frame();
}

inline void TapOn(engine::Context& ctx, const engine::Object& object) {
  TapOn(ctx, object, [&] { ctx.Frame(1 / 60.f); });
}

}  // namespace testing_support
