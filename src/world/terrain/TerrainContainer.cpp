#include "world/terrain/TerrainContainer.h"

#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(TerrainContainer);
