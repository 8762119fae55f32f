#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/ErrorSink.h"
#include "platform/MemoryPreferenceStore.h"

struct sqlite3;

namespace platform {

// Preferences in one SQLite file of the profile. Everything is read into memory at open; Commit()
// writes the frame's changes as one transaction, and Flush() makes them durable. A damaged file
// is reported, kept aside as <name>.damaged-<n>, and the store starts empty. If the file cannot
// be used at all the store still works, in memory only, and says so.
class SqlitePreferenceStore : public MemoryPreferenceStore {
 public:
  explicit SqlitePreferenceStore(const std::filesystem::path& file, ErrorSink errors = StderrErrorSink());
  // Writes not committed are dropped, as when the device kills the game.
  ~SqlitePreferenceStore() override;

  void Commit() override;
  void Flush() override;
  // From now on this run writes nothing to the file, says why, and reports not saving.
  void KeepInMemory(std::string_view why);

  // False when the store fell back to memory only.
  bool IsPersistent() const { return database_ != nullptr; }
  bool Saving() const override { return database_ && !failing_; }
  bool StartedAfresh() const override { return startedAfresh_; }

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };
  using Database = std::unique_ptr<sqlite3, Closer>;
  struct Opened {
    Database database;
    PreferenceValues values;
    bool startedAfresh = false;
  };

  SqlitePreferenceStore(Opened opened, std::filesystem::path file, ErrorSink errors);
  static Opened Open(const std::filesystem::path& file, const ErrorSink& errors);
  bool WriteChanges();

  Database database_;
  std::filesystem::path file_;
  ErrorSink errors_;
  bool failing_ = false;
  bool startedAfresh_ = false;
};

}  // namespace platform
