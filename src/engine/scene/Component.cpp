/*
 * Passes a component's requests on to the object that owns it, so all but the destructor need
 * object_ to be set, which Object::Attach does before any callback can run.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

Context& Component::Ctx() const {
  return object_->Ctx();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroying_ && object_->ActiveInHierarchy() && created_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  object_->NotifyEnabled(*this, enabled && object_->ActiveInHierarchy());
}

void Component::Destroy() {
  object_->DestroyComponent(*this);
}

}  // namespace engine
