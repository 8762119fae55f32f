#include "combat/skill/ProjectileContainer.h"

#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(ProjectileContainer);
