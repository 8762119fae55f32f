/*
 * Finds the widget that takes a press or drag by walking up from an object, and tells whether a
 * widget may respond.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && GroupState::Of(GetObject()).interactable;
}

// A widget with `interactable` off is still returned and ends the walk.
Selectable* SelectableAbove(Object* object, bool drags) {
  for (Object* o = object; o; o = o->Parent())
    for (Selectable* s : o->GetAll<Selectable>())
      if (s->IsActiveAndEnabled() && (!drags || s->HandlesDrag())) return s;
  return nullptr;
}

}  // namespace engine::ui
