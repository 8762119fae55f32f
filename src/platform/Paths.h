#pragma once
#include <filesystem>
#include <optional>

#include "platform/Environment.h"

namespace platform {

// Where this device keeps the player's profile and the operator's settings. Defaults follow the
// XDG base directories; the caller's choice (--profile, --settings) wins.
struct Paths {
  std::filesystem::path profileDir;
  std::filesystem::path settingsFile;

  static Paths Resolve(std::optional<std::filesystem::path> profileDir = std::nullopt,
                       std::optional<std::filesystem::path> settingsFile = std::nullopt,
                       const Environment& environment = ProcessEnvironment());

  std::filesystem::path PreferencesFile() const { return profileDir / "preferences.sqlite"; }
};

}  // namespace platform
