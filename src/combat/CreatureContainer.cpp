#include "combat/CreatureContainer.h"

#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(CreatureContainer);
