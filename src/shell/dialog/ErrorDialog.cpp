/*
 * Picks a localised description for the error and ties the button to the caller's action. The
 * exception overload chooses a key and passes it to the key overload.
 */
#include "shell/dialog/ErrorDialog.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Exceptions.h"
#include "foundation/localization/I18N.h"
#include "shell/helper/GameHelper.h"

BRISKTOR_COMPONENT(ErrorDialog);

ErrorDialog& ErrorDialog::Init(std::string_view descriptionKey, std::function<void()> action) {
  SetDescriptionByKey(descriptionKey);
  SetConfigButtonCallBack(std::move(action));
  return *this;
}

ErrorDialog& ErrorDialog::Init(std::exception_ptr exception, std::function<void()> action) {
  return Init(IsFailedWebRequest(exception) ? "error_network" : "error_default", std::move(action));
}

void ErrorDialog::SetDescriptionByKey(std::string_view key) {
  if (description) description->SetText(I18N::Text(key));
}

void ErrorDialog::SetConfigButtonCallBack(std::function<void()> action) {
  if (!configButton) return;
  // Clears the listener of an earlier Init, so a repeated call replaces the action instead of
  // stacking a second one.
  configButton->RemoveAllListeners();
  configButton->AddListener([this, action = std::move(action)] {
    GameHelper::PlayClickSoundAndVibration();
    // An empty action is skipped, and the button then simply closes the dialog.
    if (action) action();
    Dismiss();
  });
}
