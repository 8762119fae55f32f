/*
 * Passes the label, when there is one, to the font adjustment each time the component is enabled.
 */
#include "shell/dialog/BaseButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/utility/BaseExtension.h"

BRISKTOR_COMPONENT(BaseButton);

void BaseButton::OnEnable() {
  if (buttonText) BaseExtension::AdjustLocalizableFont(buttonText.Get());
}
