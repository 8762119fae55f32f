#include "world/loot/LootsContainer.h"

#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(LootsContainer);
