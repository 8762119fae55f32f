#include "shell/tips/TipContainer.h"

#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(TipContainer);
