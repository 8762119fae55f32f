/*
 * Registers Mask as a component; LayoutPass::Gather turns it into clip regions.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine::ui {

BRISKTOR_COMPONENT(Mask);

}  // namespace engine::ui
