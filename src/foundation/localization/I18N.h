#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "foundation/localization/LocalizationManager.h"

// The one way code gets a text by key, in the device's language. A key missing from the
// table gives "Localized text not found.".
class I18N {
 public:
  using Args = LocalizationManager::Args;

  static std::string Text(std::string_view key);
  static std::string Text(std::string_view key, std::string_view resultIfMissing);
  // Nothing where Text would give the missing-text message.
  static std::optional<std::string> OptionalText(std::string_view key);
  // One argument fills every "_$$_"; several fill "_$$0$$_", "_$$1$$_"... in order.
  static std::string TextWithArgs(std::string_view key, const Args& args);
};
