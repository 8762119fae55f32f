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
      storageKey_(platform::StorageKey::Resolve(paths.profileDir, configuredStorageKey)) {
  // Without the key the sealed values would reach the file in the clear, over the sealed save:
  // the run plays on as on a read-only profile, and says so.
  if (storageKey_.empty()) preferences_.KeepInMemory("there is no key to seal the stored values");
}

}  // namespace app
