/*
 * Checks where the storage key comes from: the configured one if its length is right, else the one
 * in the profile's key file, else a new one written there. The file must be readable and writable
 * by its owner alone, and problems go to the error sink without the key itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "platform/StorageKey.h"
#include "platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::StorageKey;

struct Errors {
  std::vector<std::string> seen;
  platform::ErrorSink Sink() {
    return [this](const std::string& message) { seen.push_back(message); };
  }
};

unsigned Mode(const fs::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  // Keeps the permission bits and drops the file type, so the result compares directly with 0600.
  return info.st_mode & 0777;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(StorageKey, FirstLaunchMakesAnOwnerOnlyKeyThatLaterLaunchesKeep) {
  TempFolder profile;
  Errors errors;
  const fs::path file = profile / StorageKey::kFileName;
  const std::string key = StorageKey::Resolve(profile.Path(), "", errors.Sink());
  ASSERT_EQ(key.size(), StorageKey::kLength);
  EXPECT_EQ(ReadFile(file), key);
  EXPECT_EQ(Mode(file), 0600u);
  EXPECT_EQ(StorageKey::Resolve(profile.Path(), "", errors.Sink()), key);

  // A copy that others could read is made private again.
  fs::permissions(
      file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(StorageKey::Resolve(profile.Path(), "", errors.Sink()), key);
  EXPECT_EQ(Mode(file), 0600u);
  EXPECT_TRUE(errors.seen.empty());

  TempFolder other;
  EXPECT_NE(StorageKey::Resolve(other.Path(), "", errors.Sink()), key);
}

TEST(StorageKey, TheOperatorsKeyWinsAndOneOfTheWrongLengthIsRefused) {
  TempFolder profile;
  Errors errors;
  const std::string configured(32, 'k');
  EXPECT_EQ(StorageKey::Resolve(profile.Path(), configured, errors.Sink()), configured);
  // A configured key is used without being written to the profile.
  EXPECT_FALSE(fs::exists(profile / StorageKey::kFileName));
  EXPECT_TRUE(errors.seen.empty());

  // Five characters are the wrong length: the key is reported, and Resolve goes on to make the
  // profile's own.
  const std::string kept = StorageKey::Resolve(profile.Path(), "short", errors.Sink());
  EXPECT_EQ(kept.size(), StorageKey::kLength);
  ASSERT_EQ(errors.seen.size(), 1u);
  EXPECT_EQ(errors.seen[0].find("short"), std::string::npos) << "a key never appears in a report";
}

TEST(StorageKey, ADamagedKeyFileIsKeptAsideAndReplaced) {
  TempFolder profile;
  Errors errors;
  // The temporary stream closes at the end of the statement, so the text is in the file before
  // Resolve reads it.
  std::ofstream(profile / StorageKey::kFileName) << "half a key";
  const std::string key = StorageKey::Resolve(profile.Path(), "", errors.Sink());
  EXPECT_EQ(key.size(), StorageKey::kLength);
  EXPECT_EQ(ReadFile(profile / "storage.key.damaged"), "half a key");
  EXPECT_EQ(Mode(profile / StorageKey::kFileName), 0600u);
  EXPECT_EQ(errors.seen.size(), 1u);
}

TEST(StorageKey, AnUnwritableProfileHasNoKeyAndSaysSo) {
  TempFolder parent;
  std::ofstream(parent / "file") << "not a folder";
  Errors errors;
  // The profile path is a plain file, so no key file can be made below it; an empty string stands
  // for no key.
  EXPECT_EQ(StorageKey::Resolve(parent / "file", "", errors.Sink()), "");
  EXPECT_EQ(errors.seen.size(), 1u);
}

}  // namespace
