#include "shell/effects/ParticleContainer.h"

#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(ParticleContainer);
