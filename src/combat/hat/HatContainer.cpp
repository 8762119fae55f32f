#include "combat/hat/HatContainer.h"

#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(HatContainer);
