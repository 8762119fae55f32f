/*
 * Enrols a light in the render roster when it is enabled, withdraws it when disabled, and reads
 * its direction afresh from its object.
 */
#include "engine/render/Light.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RenderRosters.h"
#include "engine/scene/Object.h"

namespace engine {

BRISKTOR_COMPONENT(Light);

void Light::OnEnable() {
  RenderRosters::Enroll(*this, true);
}

void Light::OnDisable() {
  RenderRosters::Enroll(*this, false);
}

Vec3 Light::Direction() const {
  return SafeNormalize(GetObject().Forward());
}

}  // namespace engine
