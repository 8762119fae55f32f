#pragma once
#include <string>
#include <string_view>

#include "platform/Paths.h"
#include "platform/ProfileLock.h"
#include "platform/SqlitePreferenceStore.h"

namespace app {

// The player's profile opened for one run: locked against a second copy of the game, its stored
// values loaded, and the key of their encrypted form; without a key nothing is saved. The
// window's game and the driver open it alike.
class Profile {
 public:
  // Throws platform::ProfileInUse when another copy plays on it.
  Profile(const platform::Paths& paths, std::string_view configuredStorageKey);

  platform::SqlitePreferenceStore& Preferences() { return preferences_; }
  const std::string& StorageKey() const { return storageKey_; }

 private:
  platform::ProfileLock lock_;
  platform::SqlitePreferenceStore preferences_;
  std::string storageKey_;
};

}  // namespace app
