/*
 * Tells whether an owner still lives through the tracking cell it shares with its bindings.
 */
#include "engine/core/Binding.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

Binding::Binding(const Object& owner) : cell_(owner.TrackingCell()) {}

Binding::Binding(const Component& owner) : cell_(owner.TrackingCell()), component_(true) {}

bool Binding::Alive() const {
  if (!cell_) return true;
  const Tracked* owner = *cell_;
  if (!owner) return false;
  // The cell holds only a Tracked pointer, so the flag set at construction picks the right
  // downcast.
  if (component_) return !static_cast<const Component*>(owner)->IsDestroying();
  return !static_cast<const Object*>(owner)->IsDestroying();
}

}  // namespace engine
