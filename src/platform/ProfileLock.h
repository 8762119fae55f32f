#pragma once
#include <filesystem>
#include <stdexcept>

namespace platform {

// Another copy of the game already plays on this profile.
class ProfileInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keeps one copy of the game per profile: two copies saving into one store would each overwrite
// the other's progress. The lock is an advisory lock on <profile>/profile.lock, which the system
// drops when the process ends however it ends, so a killed game never leaves the profile locked.
class ProfileLock {
 public:
  static constexpr const char* kFileName = "profile.lock";
  // The exit code of a copy that finds the profile in use.
  static constexpr int kInUseExitCode = 75;

  // Throws ProfileInUse, naming the profile and the other copy's process, when it is taken. A
  // profile where no lock file can be made (a read-only folder) is played unlocked: no copy can
  // save there anyway.
  explicit ProfileLock(const std::filesystem::path& profileDir);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace platform
