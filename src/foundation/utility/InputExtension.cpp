/*
 * Asks the UI system for the topmost object at a screen point, the pointer's or a given touch's,
 * and answers false while no engine context is current.
 */
#include "foundation/utility/InputExtension.h"

#include "engine/Context.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiSystem.h"

bool InputExtension::IsMouseRaycastUI(std::string_view filter) {
  if (!engine::Context::HasCurrent()) return false;
  return IsTouchRaycastUI(engine::Context::Current().GetInput().PrimaryPosition(), filter);
}

bool InputExtension::IsTouchRaycastUI(engine::Vec2 touch, std::string_view filter) {
  if (!engine::Context::HasCurrent()) return false;
  const engine::Object* hit = engine::Context::Current().GetUi().RaycastTopmost(touch);
  // The empty filter needs its own test: every name starts with the empty text, so no hit would
  // count otherwise.
  return hit && (filter.empty() || !hit->Name().starts_with(filter));
}
