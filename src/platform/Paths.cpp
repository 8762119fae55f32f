#include "platform/Paths.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// $VARIABLE, or $HOME/fallback when it is unset or not absolute (as the XDG rules say).
fs::path BaseDir(const Environment& environment, const char* variable, const char* fallback) {
  if (auto value = environment(variable); value && fs::path(*value).is_absolute()) return *value;
  if (auto home = environment("HOME")) return fs::path(*home) / fallback;
  // No home at all (a bare service account): the working folder still gives a usable place.
  return fs::current_path() / fallback;
}

}  // namespace

Paths Paths::Resolve(std::optional<fs::path> profileDir, std::optional<fs::path> settingsFile,
                     const Environment& environment) {
  Paths paths;
  paths.profileDir =
      profileDir ? *profileDir : BaseDir(environment, "XDG_DATA_HOME", ".local/share") / "brisktor";
  paths.settingsFile = settingsFile
                           ? *settingsFile
                           : BaseDir(environment, "XDG_CONFIG_HOME", ".config") / "brisktor/settings.json";
  return paths;
}

}  // namespace platform
