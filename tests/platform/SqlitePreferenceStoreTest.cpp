/*
 * Puts the SQLite store through what can go wrong with a save file: damage, a lock held by another
 * writer, a folder or log that cannot be opened, and a full disk. Raw file helpers and direct
 * SQLite calls set up each case from outside the store, and Errors collects what the store
 * reports. Two rules run through the tests: the last good save or the damaged bytes must stay on
 * disk, and play goes on in memory when saving fails.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <iterator>

#include "platform/SqlitePreferenceStore.h"
#include "platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::SqlitePreferenceStore;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The sink keeps a pointer to this object, so an Errors has to outlive the stores that were given
// its sink; the tests declare it before them.
struct Errors {
  std::vector<std::string> seen;
  platform::ErrorSink Sink() {
    return [this](const std::string& message) { seen.push_back(message); };
  }
};

void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::string GarbageFile(const fs::path&) {
  return std::string(3000, 'x');
}

// A sound SQLite file whose table merely shares the name preferences, so the store has to notice a
// wrong layout as well as a broken file.
std::string ForeignTable(const fs::path& scratch) {
  RunSql(scratch, "CREATE TABLE preferences (a, b, c); INSERT INTO preferences VALUES (1, 2, 3)");
  return ReadFile(scratch);
}

// 2000 values of 100 characters fill many pages. Flush puts them in the main file, and cutting
// that in half takes away pages the rest refers to.
std::string TruncatedSave(const fs::path& scratch) {
  {
    SqlitePreferenceStore store(scratch);
    for (int i = 0; i < 2000; ++i) store.SetString(fmt::format("key{}", i), std::string(100, 'v'));
    store.Commit();
    store.Flush();
  }
  const std::string whole = ReadFile(scratch);
  return whole.substr(0, whole.size() / 2);
}

struct Damage {
  const char* name;
  // Returns the damaged bytes; scratch is a path where a database may be built to get them, apart
  // from the file under test.
  std::string (*make)(const fs::path& scratch);
};

class DamagedPreferences : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPreferences, AreKeptAsideNeverOverwrittenAndTheStoreStartsEmpty) {
  TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  const std::string damaged = GetParam().make(folder / "scratch.sqlite");
  WriteFile(file, damaged);
  // With damaged-1 taken, the store has to move on to damaged-2, or the earlier file would be
  // lost.
  WriteFile(folder / "preferences.sqlite.damaged-1", "an earlier one");

  Errors errors;
  {
    SqlitePreferenceStore store(file, errors.Sink());
    ASSERT_EQ(errors.seen.size(), 1u);
    EXPECT_NE(errors.seen[0].find("damaged"), std::string::npos) << errors.seen[0];
    EXPECT_NE(errors.seen[0].find("preferences.sqlite.damaged-2"), std::string::npos) << errors.seen[0];
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.StartedAfresh());
    EXPECT_TRUE(store.Saving());
    // key1 is in the truncated save, so this shows that nothing is salvaged from a damaged file.
    EXPECT_FALSE(store.Has("key1"));
    store.SetInt("fresh", 1);
    store.Commit();
  }
  EXPECT_EQ(ReadFile(folder / "preferences.sqlite.damaged-1"), "an earlier one");
  // Compared inside EXPECT_TRUE so that a mismatch does not print the whole file.
  EXPECT_TRUE(ReadFile(folder / "preferences.sqlite.damaged-2") == damaged) << "kept byte for byte";

  SqlitePreferenceStore reopened(file, errors.Sink());
  EXPECT_EQ(errors.seen.size(), 1u);
  EXPECT_EQ(reopened.GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPreferences,
                         testing::Values(Damage{"Garbage", GarbageFile}, Damage{"ForeignTable", ForeignTable},
                                         Damage{"Truncated", TruncatedSave}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferenceStore, AFailedCommitWritesNothingAndIsTriedAgain) {
  TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  Errors errors;
  SqlitePreferenceStore store(file, errors.Sink());
  store.SetInt("wood", 10);
  store.Commit();

  // Another writer holds the file, so this frame's save cannot happen.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock without changing anything, so the store's commits
  // fail until the ROLLBACK.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("wood", 20);
  store.SetInt("stone", 5);
  store.Delete("missing");
  store.Commit();
  // Tries the same pending changes again and fails again, yet the error count must stay at one.
  store.Commit();
  ASSERT_EQ(errors.seen.size(), 1u) << "a lasting failure is reported once";
  EXPECT_FALSE(store.Saving());
  EXPECT_EQ(store.GetInt("wood"), 20);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  {
    // Opened with the lock gone but before the retry: wood is still 10 and stone is absent, so no
    // part of the failed batch reached the file.
    SqlitePreferenceStore meanwhile(file, errors.Sink());
    EXPECT_EQ(meanwhile.GetInt("wood"), 10);
    EXPECT_FALSE(meanwhile.Has("stone"));
  }
  // Nothing was set since the failure, so this saves the changes the store kept pending.
  store.Commit();
  EXPECT_EQ(errors.seen.size(), 2u) << "recovery is reported";
  EXPECT_TRUE(store.Saving());
  SqlitePreferenceStore after(file, errors.Sink());
  EXPECT_EQ(after.GetInt("wood"), 20);
  EXPECT_EQ(after.GetInt("stone"), 5);
}

TEST(SqlitePreferenceStore, CommitsOnlyChangesAndFlushPutsThemInTheMainFile) {
  TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  const fs::path wal = folder / "preferences.sqlite-wal";
  SqlitePreferenceStore store(file, [](const std::string& e) { ADD_FAILURE() << e; });
  store.SetInt("level", 3);
  store.SetString("hero", "Ada");
  store.Commit();
  // In write-ahead mode a commit appends to this log, so its size tells whether anything was
  // written.
  const auto walSize = fs::file_size(wal);
  EXPECT_GT(walSize, 0u);

  store.Commit();
  store.SetInt("level", 3);
  // Changed and changed back before the commit: the result equals the saved value, so the log must
  // not grow.
  store.SetString("hero", "Bo");
  store.SetString("hero", "Ada");
  store.Commit();
  EXPECT_EQ(fs::file_size(wal), walSize) << "writing what is already saved is no change";

  store.Flush();
  EXPECT_EQ(fs::file_size(wal), 0u);
  // The main file alone now holds the save.
  TempFolder elsewhere;
  fs::copy_file(file, elsewhere / "copy.sqlite");
  SqlitePreferenceStore copy(elsewhere / "copy.sqlite");
  EXPECT_EQ(copy.GetInt("level"), 3);
  EXPECT_EQ(copy.GetString("hero"), "Ada");
}

TEST(SqlitePreferenceStore, WorksInMemoryWhenTheProfileCannotBeWritten) {
  TempFolder folder;
  WriteFile(folder / "profile", "a file where the folder should be");
  Errors errors;
  SqlitePreferenceStore store(folder / "profile/preferences.sqlite", errors.Sink());
  ASSERT_EQ(errors.seen.size(), 1u);
  EXPECT_NE(errors.seen[0].find("memory only"), std::string::npos) << errors.seen[0];
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_FALSE(store.Saving());
  store.SetInt("gems", 2);
  store.Commit();
  EXPECT_EQ(store.GetInt("gems"), 2);
  EXPECT_EQ(ReadFile(folder / "profile"), "a file where the folder should be");
}

TEST(SqlitePreferenceStore, AFileThatCannotBeWrittenIsPlayedOnFromWhatItHoldsAndLeftAsItWas) {
  TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  {
    SqlitePreferenceStore store(file);
    store.SetInt("wood", 12);
    store.SetString("hero", "Ada");
    store.Commit();
  }
  // The store is closed by now, and SQLite folds the log into the main file when the last
  // connection closes, so these bytes hold the whole save.
  const std::string saved = ReadFile(file);
  // The write-ahead log beside the file cannot be opened, so SQLite can only read the file alone.
  fs::create_directory(folder / "preferences.sqlite-wal");

  Errors errors;
  {
    SqlitePreferenceStore store(file, errors.Sink());
    ASSERT_EQ(errors.seen.size(), 1u);
    EXPECT_NE(errors.seen[0].find("what they hold in memory only"), std::string::npos) << errors.seen[0];
    EXPECT_FALSE(store.Saving());
    EXPECT_FALSE(store.StartedAfresh());
    EXPECT_EQ(store.GetInt("wood"), 12);
    EXPECT_EQ(store.GetString("hero"), "Ada");
    store.SetInt("wood", 40);
    store.Commit();
    store.Flush();
    EXPECT_EQ(store.GetInt("wood"), 40) << "play goes on in memory";
  }
  EXPECT_TRUE(ReadFile(file) == saved) << "the last good save is left as it was";
  // A file that cannot be written is not a damaged one, so it must not be moved aside.
  EXPECT_FALSE(fs::exists(folder / "preferences.sqlite.damaged-1"));
}

TEST(SqlitePreferenceStore, ASaveThatRunsOutOfRoomLeavesTheLastGoodOneWhole) {
  TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  {
    SqlitePreferenceStore store(file);
    store.SetInt("wood", 12);
    store.Commit();
    store.Flush();
  }
  // The disk fills up: in a process of its own, no file may grow past the store's shared index.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it neither returns into the test runner nor runs
  // destructors, which would remove the folder the parent still needs.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error the store can see; by default
    // the signal would end the process. The journal's 100,000 bytes cannot fit in 32,800, so the
    // commit has to fail.
    const rlimit room{32768 + 32, 32768 + 32};
    ::setrlimit(RLIMIT_FSIZE, &room);
    SqlitePreferenceStore store(file, [](const std::string&) {});
    store.SetInt("wood", 40);
    store.SetString("journal", std::string(100'000, 'j'));
    store.Commit();
    // Carried out as the exit code, since a failed expectation in the child would not reach the
    // parent's results.
    const bool told = !store.Saving() && store.GetInt("wood") == 40;
    store.Flush();
    ::_exit(told ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save is known and play goes on in memory";

  Errors errors;
  SqlitePreferenceStore after(file, errors.Sink());
  EXPECT_TRUE(errors.seen.empty());
  EXPECT_EQ(after.GetInt("wood"), 12);
  EXPECT_FALSE(after.Has("journal"));
}

}  // namespace
