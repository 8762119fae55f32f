#include "app/Profile.h"

#include "platform/StorageKey.h"

namespace app {

namespace {

const std::filesystem::path& Made(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

}  // namespace

Profile::Profile(const platform::Paths& paths, std::string_view configuredStorageKey)
    : lock_(Made(paths.profileDir)),
      preferences_(paths.PreferencesFile()),
      storageKey_(platform::StorageKey::Resolve(paths.profileDir, configuredStorageKey)) {}

}  // namespace app
