/*
 * Forwards reads and writes to the running context's preference store, which each method fetches
 * afresh through Store instead of keeping a pointer. The accessors handle a null store themselves,
 * so callers need no check unless they use Store directly.
 */
#include "foundation/PlayerPrefs.h"

#include "engine/Context.h"
#include "platform/PreferenceStore.h"

platform::PreferenceStore* PlayerPrefs::Store() {
  return engine::Context::Current().Device().preferences;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const platform::PreferenceStore* store = Store();
  return store ? store->GetInt(key, defaultValue) : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  if (platform::PreferenceStore* store = Store()) store->SetInt(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const platform::PreferenceStore* store = Store();
  return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (platform::PreferenceStore* store = Store()) store->SetString(key, value);
}

// Without a store no key exists, so the answer is false.
bool PlayerPrefs::HasKey(std::string_view key) {
  const platform::PreferenceStore* store = Store();
  return store && store->Has(key);
}
