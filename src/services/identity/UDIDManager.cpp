#include "services/identity/UDIDManager.h"

#include "engine/Context.h"
#include "platform/PreferenceStore.h"

namespace {

std::string Stored(const char* key) {
  const platform::PreferenceStore* store = engine::Context::Current().Device().preferences;
  return store ? store->GetString(key) : std::string();
}

}  // namespace

std::string UDIDManager::UDID() {
  return Stored(Keys::UDID_KEY);
}

std::string UDIDManager::AUID() {
  return Stored(Keys::AUID_KEY);
}
