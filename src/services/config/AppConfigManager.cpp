#include "services/config/AppConfigManager.h"

#include "engine/Context.h"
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
