#include "engine/audio/AudioListener.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

BRISKTOR_COMPONENT(AudioListener);

}  // namespace engine
