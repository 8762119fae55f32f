/*
 * Takes an exclusive, non-blocking flock on a file in the profile folder and holds it while the
 * descriptor stays open. Construction ends locked, unlocked with fd_ at -1, or with ProfileInUse
 * thrown. The process id in the file only feeds the message; the lock alone decides who may play.
 */
#include "platform/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <fmt/format.h>

namespace platform {

namespace {

std::string ReadHolder(int fd) {
  char text[32] = {};
  const ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
  std::string holder(text, read > 0 ? static_cast<size_t>(read) : 0);
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  return holder;
}

}  // namespace

ProfileLock::ProfileLock(const std::filesystem::path& profileDir) {
  const std::filesystem::path file = profileDir / kFileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // A lock can be taken through a descriptor opened for reading too.
  if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Kept at once, because the read and the close below can change errno.
    const int error = errno;
    const std::string holder = ReadHolder(fd_);
    ::close(fd_);
    fd_ = -1;
    if (error != EWOULDBLOCK) return;
    throw ProfileInUse(fmt::format("another copy of the game{} is playing on the profile {}; close it first",
                                   holder.empty() ? "" : fmt::format(" (process {})", holder),
                                   profileDir.string()));
  }
  // Who holds it, for the message the next copy gives.
  const std::string pid = fmt::format("{}\n", ::getpid());
  // Emptied first, or writing 99 over 12345 would leave the digits 45 on a second line.
  if (::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
  }
}

ProfileLock::~ProfileLock() {
  // Closing the descriptor also releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
