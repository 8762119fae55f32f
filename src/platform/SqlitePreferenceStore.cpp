/*
 * Backs an in-memory set of preferences with an SQLite file. Opening checks the file, loads its
 * rows and hands them to the base class; after that, SQL runs only to write changes or flush them.
 * The helpers throw OpenFailure, whose damaged flag decides whether Open moves the file away or
 * leaves it and tries a read-only load. A null database_ means memory only, and Commit and Flush
 * test it before they touch the file.
 */
#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <climits>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <fmt/std.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Finalizes on every way out, exceptions included, because sqlite3_close refuses a connection that
// still has statements.
struct Finalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// Why a file could not be used, and whether that means its contents are damaged (and so are set
// aside) or only that it cannot be reached now (and so is left alone).
struct OpenFailure {
  std::string reason;
  bool damaged = false;
};

// Extended result codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff
// is 11, SQLITE_CORRUPT.
bool IsDamageCode(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Copies the message into the failure, since SQLite's own text is lost with the next call on the
// connection or when it closes.
OpenFailure Failure(sqlite3* database, int code) {
  return {sqlite3_errmsg(database), IsDamageCode(code)};
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
    throw OpenFailure(Failure(database, sqlite3_errcode(database)));
  }
  return Statement(statement);
}

void Execute(sqlite3* database, const char* sql) {
  const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) throw Failure(database, code);
}

// SQLite opens files lazily, so a file that is no database fails here, at the first statement, and
// not in sqlite3_open_v2. A sound file gives the single row "ok"; otherwise the first row
// describes a problem and becomes the reason.
void CheckIntegrity(sqlite3* database) {
  const Statement check = Prepare(database, "PRAGMA quick_check");
  const int code = sqlite3_step(check.get());
  if (code != SQLITE_ROW) throw Failure(database, code);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (!verdict || std::string_view(verdict) != "ok")
    throw OpenFailure{verdict ? verdict : "no verdict", true};
}

// No row is a normal answer: a file just created has no table yet. Only codes other than ROW and
// DONE are failures.
bool HasTable(sqlite3* database) {
  const Statement query =
      Prepare(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'");
  const int code = sqlite3_step(query.get());
  if (code != SQLITE_ROW && code != SQLITE_DONE) throw Failure(database, code);
  return code == SQLITE_ROW;
}

// Values of other types were not written by us and are skipped.
std::optional<PreferenceValue> ReadValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(row, column);
      // A stored 3000000000 does not fit an int and is skipped rather than cut down to a wrong
      // number.
      if (value < INT_MIN || value > INT_MAX) return std::nullopt;
      return static_cast<int>(value);
    }
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT:
      // The byte count is passed along, so text with a zero byte inside is read whole.
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                         sqlite3_column_bytes(row, column));
    default:
      return std::nullopt;
  }
}

PreferenceValues LoadValues(sqlite3* database) {
  PreferenceValues values;
  Statement rows;
  try {
    rows = Prepare(database, "SELECT key, value FROM preferences");
  } catch (OpenFailure& failure) {
    // A table of that name that is not ours.
    failure.damaged |= (sqlite3_errcode(database) & 0xff) == SQLITE_ERROR;
    // The failure was caught by reference, so the bare throw passes on the changed flag.
    throw;
  }
  int code;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (auto value = ReadValue(rows.get(), 1)) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
      if (key) values.insert_or_assign(key, std::move(*value));
    }
  }
  if (code != SQLITE_DONE) throw Failure(database, code);
  return values;
}

// The four files SQLite may keep for one database.
constexpr const char* kCompanionSuffixes[] = {"", "-wal", "-shm", "-journal"};

// Appends to the name itself, where operator/ would add a folder level: "a.db" and "-wal" give
// "a.db-wal".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.native() + std::string(suffix));
}

// A leftover companion alone makes a name taken, so SetAside cannot mix the files of two damaged
// databases.
bool AnyExists(const fs::path& file) {
  std::error_code ignored;
  for (const char* suffix : kCompanionSuffixes) {
    if (fs::exists(WithSuffix(file, suffix), ignored)) return true;
  }
  return false;
}

// Moves the damaged file and its companions to the first free <name>.damaged-<n>.
fs::path SetAside(const fs::path& file) {
  fs::path target;
  for (int n = 1;; ++n) {
    target = WithSuffix(file, fmt::format(".damaged-{}", n));
    if (!AnyExists(target)) break;
  }
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path from = WithSuffix(file, suffix);
    std::error_code error;
    if (!fs::exists(from, error)) continue;
    // The suffix goes after the new name, as in "a.db.damaged-1-wal", so SQLite still finds the
    // log beside the database that was moved.
    fs::rename(from, WithSuffix(target, suffix), error);
    if (error && *suffix == '\0') {
      throw std::runtime_error(fmt::format("could not move it aside: {}", error.message()));
    }
  }
  return target;
}

// The values of a file that cannot be written (a read-only or full disk): first as SQLite reads
// it, then, when even that needs a write (a log beside it), as the main file holds them alone.
std::optional<PreferenceValues> ReadOnly(const fs::path& file) {
  std::error_code ignored;
  if (!fs::exists(file, ignored)) return std::nullopt;
  std::string uri = "file:";
  for (const char c : file.string()) {
    // These characters have a meaning in a URI and must be escaped, or the path would end early:
    // "a#b" becomes "a%23b".
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  // The order matters: immutable=1 makes SQLite skip locks and the log, so it may miss recent
  // commits and is only the second choice.
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2((uri + query).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // Even a failed open can return a handle that has to be closed, so it is owned before the code
    // is looked at.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(raw, sqlite3_close);
    if (code != SQLITE_OK) continue;
    try {
      CheckIntegrity(raw);
      // A readable file without the table gives an empty set, which Open reports differently from
      // nullopt, where nothing could be read.
      return HasTable(raw) ? LoadValues(raw) : PreferenceValues{};
    } catch (const OpenFailure&) {
    }
  }
  return std::nullopt;
}

}  // namespace

void SqlitePreferenceStore::Closer::operator()(sqlite3* database) const {
  sqlite3_close(database);
}

// Delegates so that Open runs before the base class needs its values. The sink is copied, not
// moved, because Open reads it in the same argument list, whose evaluation order is not fixed.
SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& file, ErrorSink errors)
    : SqlitePreferenceStore(Open(file, errors), file, errors) {}

SqlitePreferenceStore::SqlitePreferenceStore(Opened opened, fs::path file, ErrorSink errors)
    : MemoryPreferenceStore(std::move(opened.values)),
      database_(std::move(opened.database)),
      file_(std::move(file)),
      errors_(std::move(errors)),
      startedAfresh_(opened.startedAfresh) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

SqlitePreferenceStore::Opened SqlitePreferenceStore::Open(const fs::path& file, const ErrorSink& errors) {
  std::error_code folderError;
  // An error here is not reported on its own: without the folder the open below fails and gives
  // the reason.
  fs::create_directories(file.parent_path(), folderError);

  auto attempt = [&file]() -> Opened {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database database(raw);
    // The handle is null when SQLite could not even allocate it, and then only the code can supply
    // a text. A failed open never counts as damage, so the file stays where it is.
    if (code != SQLITE_OK) throw OpenFailure{raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code), false};
    // Opening may wait for another process; a frame's commit never does.
    sqlite3_busy_timeout(raw, 1000);
    // Only reads until the file is known to be ours, so a damaged one is kept as it was.
    CheckIntegrity(raw);
    PreferenceValues values;
    if (HasTable(raw)) {
      values = LoadValues(raw);
    } else {
      // The value column has no declared type, so SQLite converts nothing and ReadValue can tell
      // the float 2.0 from the int 2.
      Execute(raw, "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value)");
    }
    // Comes after the checks because changing the journal mode can write to the file.
    Execute(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    sqlite3_busy_timeout(raw, 0);
    return {std::move(database), std::move(values)};
  };

  try {
    return attempt();
  } catch (const OpenFailure& failure) {
    if (!failure.damaged) {
      std::optional<PreferenceValues> saved = ReadOnly(file);
      errors(
          fmt::format("cannot open the preferences in {} for writing ({}); this run keeps {} in memory only",
                      file, failure.reason, saved ? "what they hold" : "them"));
      return {nullptr, saved ? std::move(*saved) : PreferenceValues{}};
    }
    try {
      const fs::path kept = SetAside(file);
      errors(fmt::format("the preferences in {} are damaged ({}); kept them as {} and started afresh", file,
                         failure.reason, kept.filename()));
      // The old name is free now, so the same steps create a new database. If they fail, the
      // handlers below still leave a working store without a file.
      Opened fresh = attempt();
      fresh.startedAfresh = true;
      return fresh;
    } catch (const std::exception& problem) {
      errors(fmt::format("the preferences in {} are damaged ({}), and {}; this run keeps them in memory only",
                         file, failure.reason, problem.what()));
    } catch (const OpenFailure& again) {
      errors(fmt::format("cannot start new preferences in {} ({}); this run keeps them in memory only", file,
                         again.reason));
    }
    return {};
  }
}

void SqlitePreferenceStore::Commit() {
  if (PendingChanges().empty()) return;
  // A failed write returns before MarkCommitted, which keeps the changes pending. Without a
  // database they count as committed at once.
  if (database_ && !WriteChanges()) return;
  MarkCommitted();
}

// One transaction for all the changes; on failure nothing is written and the changes stay
// pending, so the next commit tries them again.
bool SqlitePreferenceStore::WriteChanges() {
  sqlite3* db = database_.get();
  try {
    // IMMEDIATE takes the write lock up front, so a lock held by another process fails here,
    // before any change is made. It stands outside the inner try because there is no transaction
    // to roll back yet.
    Execute(db, "BEGIN IMMEDIATE");
    try {
      const Statement put = Prepare(db, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
      const Statement erase = Prepare(db, "DELETE FROM preferences WHERE key = ?1");
      for (const auto& [key, value] : PendingChanges()) {
        sqlite3_stmt* statement = value ? put.get() : erase.get();
        // A statement that has been stepped must be reset before it takes new bindings; on its
        // first use this does nothing.
        sqlite3_reset(statement);
        // SQLITE_STATIC makes SQLite read the bytes in place without a copy, so key and value must
        // stay unchanged until the step below is done.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
          std::visit(
              [statement](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The type bound here is the one ReadValue maps back. A float widens to double
                // without loss, so it reads back as the same float.
                if constexpr (std::is_same_v<T, int>) {
                  sqlite3_bind_int(statement, 2, v);
                } else if constexpr (std::is_same_v<T, float>) {
                  sqlite3_bind_double(statement, 2, v);
                } else {
                  sqlite3_bind_text(statement, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
                }
              },
              *value);
        }
        const int code = sqlite3_step(statement);
        if (code != SQLITE_DONE) throw Failure(db, code);
      }
      Execute(db, "COMMIT");
    } catch (const OpenFailure&) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const OpenFailure& failure) {
    // Reports only the change of state: three failed commits in a row give one message, and the
    // next good one reports that saving works again.
    if (!failing_) errors_(fmt::format("could not save the preferences in {}: {}", file_, failure.reason));
    failing_ = true;
    return false;
  }
  if (failing_) errors_(fmt::format("saving the preferences in {} works again", file_));
  failing_ = false;
  return true;
}

void SqlitePreferenceStore::KeepInMemory(std::string_view why) {
  if (!database_) return;
  database_.reset();
  errors_(fmt::format("{}; this run keeps the preferences in {} in memory only", why, file_));
}

// Covers only what Commit has already written; pending changes are not included, so commit first.
void SqlitePreferenceStore::Flush() {
  if (!database_) return;
  // In WAL mode with synchronous=NORMAL, a checkpoint is what syncs the committed writes.
  const int code =
      sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (code != SQLITE_OK) {
    errors_(fmt::format("could not flush the preferences in {}: {}", file_, sqlite3_errmsg(database_.get())));
  }
}

}  // namespace platform
