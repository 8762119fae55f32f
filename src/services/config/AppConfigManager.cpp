#include "services/config/AppConfigManager.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/Context.h"
#include "foundation/ExceptionHelper.h"
#include "foundation/JsonInt32.h"
#include "foundation/settings/OperatorSettings.h"
#include "platform/PreferenceStore.h"

AppConfigManager::AppConfigManager() {
  const platform::PreferenceStore* store = engine::Context::Current().Device().preferences;
  if (!store) return;
  nlohmann::json stored = nlohmann::json::parse(store->GetString(Keys::APP_CONFIG_KEY), nullptr, false);
  if (stored.is_object()) configs = std::move(stored);
}

int32_t AppConfigManager::Jmo() const {
  const auto jmo = configs.find("jmo");
  if (jmo == configs.end()) return OperatorSettings::Current().defaultJmo;
  return JsonInt32(*jmo).value_or(OperatorSettings::Current().defaultJmo);
}

std::optional<double> AppConfigManager::TryGetNumValue(std::string_view key) const {
  const auto it = configs.find(key);
  if (it == configs.end()) return std::nullopt;
  if (it->is_number()) return it->get<double>();
  const std::string text = it->is_string() ? it->get<std::string>() : it->dump();
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size()) return value;
  ExceptionHelper::Handle(std::make_exception_ptr(
      std::invalid_argument("app configuration \"" + std::string(key) + "\" is no number: " + text)));
  return std::nullopt;
}
