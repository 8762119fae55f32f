#include "platform/StorageKey.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "platform/Crypto.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

std::optional<std::string> ReadKeyFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return key;
}

// 24 random bytes read as Base64 are 32 printable characters.
std::optional<std::string> NewKey() {
  std::string bytes(StorageKey::kLength * 3 / 4, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
    return std::nullopt;
  return Crypto::Base64Encode(bytes);
}

// Written beside the final name and moved into place, so a crash never leaves half a key.
bool WriteKeyFile(const fs::path& file, const std::string& key) {
  const fs::path partial = fs::path(file).concat(".partial");
  ::unlink(partial.c_str());
  const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = ::fchmod(fd, 0600) == 0 &&
                       ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
                       ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(partial.c_str(), file.c_str()) != 0) {
    ::unlink(partial.c_str());
    return false;
  }
  return true;
}

// A key file someone else could read is tightened rather than trusted as it is.
void KeepOwnerOnly(const fs::path& file, const ErrorSink& errors) {
  std::error_code error;
  const fs::perms perms = fs::status(file, error).permissions();
  if (error || (perms & fs::perms::mask) == kOwnerOnly) return;
  fs::permissions(file, kOwnerOnly, fs::perm_options::replace, error);
  if (error)
    errors(fmt::format("{}: could not make the key file private: {}", file.string(), error.message()));
}

}  // namespace

std::string StorageKey::Resolve(const fs::path& profileDir, std::string_view configured,
                                const ErrorSink& errors) {
  if (configured.size() == kLength) return std::string(configured);
  if (!configured.empty())
    errors(fmt::format("the encryption key setting has {} bytes, not {}; using the profile's key",
                       configured.size(), kLength));

  const fs::path file = profileDir / kFileName;
  std::error_code error;
  if (fs::exists(file, error) && !ReadKeyFile(file)) {
    // Replacing a key that is only unreadable for now would lose every value sealed with it.
    errors(fmt::format("{}: the key file cannot be read", file.string()));
    return {};
  }
  if (std::optional<std::string> kept = ReadKeyFile(file)) {
    if (kept->size() == kLength) {
      KeepOwnerOnly(file, errors);
      return *kept;
    }
    // Values sealed with the lost key cannot be read any more; keep the file for whoever can.
    const fs::path aside = fs::path(file).concat(".damaged");
    std::error_code ignored;
    fs::rename(file, aside, ignored);
    errors(fmt::format("{}: the key file is damaged; kept aside as {} and replaced", file.string(),
                       aside.filename().string()));
  }

  std::optional<std::string> key = NewKey();
  fs::create_directories(profileDir, error);
  if (!key || !WriteKeyFile(file, *key)) {
    errors(fmt::format("{}: could not make a key file", file.string()));
    return {};
  }
  return *key;
}

}  // namespace platform
