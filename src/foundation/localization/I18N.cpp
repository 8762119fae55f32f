/*
 * Forwards each lookup to the LocalizationManager instance, which holds the texts and loads them
 * at the first lookup if that has not happened yet, so callers need no set-up.
 */
#include "foundation/localization/I18N.h"

std::string I18N::Text(std::string_view key) {
  return LocalizationManager::Instance()->GetLocalizedValue(key);
}

std::string I18N::Text(std::string_view key, std::string_view resultIfMissing) {
  return LocalizationManager::Instance()->GetLocalizedValue(key, resultIfMissing);
}

std::optional<std::string> I18N::OptionalText(std::string_view key) {
  return LocalizationManager::Instance()->FindLocalizedValue(key);
}

std::string I18N::TextWithArgs(std::string_view key, const Args& args) {
  return LocalizationManager::Instance()->GetLocalizedValueWithArgs(key, args);
}
