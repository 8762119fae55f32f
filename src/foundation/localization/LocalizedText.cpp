/*
 * On each enable, sets the label's text if a key is given, and adjusts its font either way; an
 * object without a Text is left alone.
 */
#include "foundation/localization/LocalizedText.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/utility/BaseExtension.h"

BRISKTOR_COMPONENT(LocalizedText);

void LocalizedText::OnEnable() {
  engine::ui::Text* label = GetObject().Get<engine::ui::Text>();
  if (!label) return;
  if (!key.empty()) label->SetText(LocalizationManager::Instance()->GetLocalizedValue(key));
  BaseExtension::AdjustLocalizableFont(label);
}
