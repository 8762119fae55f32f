#include "engine/render/Light.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace engine {

BRISKTOR_COMPONENT(Light);

Vec3 Light::Direction() const {
  return SafeNormalize(GetObject().Forward());
}

}  // namespace engine
