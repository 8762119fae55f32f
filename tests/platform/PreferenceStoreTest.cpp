/*
 * Runs one set of tests against the in-memory and the SQLite preference store, through a small
 * wrapper that can relaunch either. The parameter string picks the wrapper in SetUp; the tests
 * then write, commit, relaunch and read back. What was committed must come back, and what was not
 * must be gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/TempFolder.h"

namespace {

using platform::MemoryPreferenceStore;
using platform::PreferenceStore;
using platform::SqlitePreferenceStore;

// Both stores must behave alike; "relaunching" a store shows what it had saved.
class Store {
 public:
  virtual ~Store() = default;
  virtual PreferenceStore& Get() = 0;
  // Drops the running store as a killed game would, and opens what it left.
  virtual void Relaunch() = 0;
};

class MemoryStore : public Store {
 public:
  PreferenceStore& Get() override { return *store_; }
  // The new store is built from the old one's committed values before the old one is destroyed, so
  // uncommitted writes vanish as they would with a killed process.
  void Relaunch() override { store_ = std::make_unique<MemoryPreferenceStore>(store_->Committed()); }

 private:
  std::unique_ptr<MemoryPreferenceStore> store_ = std::make_unique<MemoryPreferenceStore>();
};

class SqliteStore : public Store {
 public:
  SqliteStore() { Relaunch(); }
  PreferenceStore& Get() override { return *store_; }
  void Relaunch() override {
    // Destroys the old store before the new one is built; the assignment alone would have both on
    // the same file for a moment.
    store_.reset();
    store_ = std::make_unique<SqlitePreferenceStore>(folder_ / "profile/preferences.sqlite",
                                                     [](const std::string& e) { ADD_FAILURE() << e; });
  }

 private:
  TempFolder folder_;
  // Declared after the folder, so it is destroyed first and the folder is removed once the store
  // is gone.
  std::unique_ptr<SqlitePreferenceStore> store_;
};

class PreferenceStores : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "memory") {
      store_ = std::make_unique<MemoryStore>();
    } else {
      store_ = std::make_unique<SqliteStore>();
    }
  }
  PreferenceStore& S() { return store_->Get(); }
  void Relaunch() { store_->Relaunch(); }

  std::unique_ptr<Store> store_;
};

TEST_P(PreferenceStores, KeepEachTypeAndGiveTheDefaultForAnother) {
  S().SetInt("gold", -42);
  S().SetFloat("volume", 0.3f);
  // The explicit length of 8 keeps the embedded zero byte: K, zero, r, a, space and three UTF-8
  // bytes. Without it the string would end after the K.
  S().SetString("name", std::string("K\0ra \xe3\x81\x82", 8));
  S().Commit();
  Relaunch();
  EXPECT_EQ(S().GetInt("gold"), -42);
  EXPECT_EQ(S().GetFloat("volume"), 0.3f);
  EXPECT_EQ(S().GetString("name"), std::string("K\0ra \xe3\x81\x82", 8));
  // Read as another type, or missing: the caller's default.
  EXPECT_EQ(S().GetFloat("gold", 7.5f), 7.5f);
  EXPECT_EQ(S().GetString("volume", "x"), "x");
  EXPECT_EQ(S().GetInt("name", 3), 3);
  EXPECT_EQ(S().GetInt("missing", 9), 9);
  EXPECT_TRUE(S().Has("gold"));
  EXPECT_FALSE(S().Has("missing"));
}

TEST_P(PreferenceStores, ReadTheirOwnWritesBeforeCommitButLoseThemWhenKilled) {
  S().SetInt("level", 1);
  S().Commit();
  S().SetInt("level", 2);
  S().SetInt("coins", 50);
  EXPECT_EQ(S().GetInt("level"), 2);
  EXPECT_EQ(S().GetInt("coins"), 50);
  Relaunch();
  EXPECT_EQ(S().GetInt("level"), 1);
  EXPECT_FALSE(S().Has("coins"));
}

TEST_P(PreferenceStores, SaveTheLastWriteAndDeletions) {
  S().SetInt("a", 1);
  S().SetString("b", "keep");
  S().SetInt("c", 3);
  S().Commit();
  // The key changes type from int to string, so the new value has to replace the old one, not
  // stand beside it.
  S().SetString("a", "now text");
  S().Delete("c");
  S().SetInt("d", 4);
  S().Delete("d");
  S().SetInt("e", 5);
  S().SetInt("e", 6);
  S().Commit();
  Relaunch();
  EXPECT_EQ(S().GetString("a"), "now text");
  EXPECT_EQ(S().GetInt("a", -1), -1);
  EXPECT_EQ(S().GetString("b"), "keep");
  EXPECT_FALSE(S().Has("c"));
  EXPECT_FALSE(S().Has("d"));
  EXPECT_EQ(S().GetInt("e"), 6);
}

TEST_P(PreferenceStores, SurviveManyRelaunches) {
  for (int day = 1; day <= 5; ++day) {
    // A missing key reads as 0, so the first day saves 1 and the fifth saves 5.
    S().SetInt("days", S().GetInt("days") + 1);
    S().Commit();
    S().Flush();
    Relaunch();
  }
  EXPECT_EQ(S().GetInt("days"), 5);
}

INSTANTIATE_TEST_SUITE_P(Both, PreferenceStores, testing::Values("memory", "sqlite"),
                         [](const auto& info) { return info.param; });

}  // namespace
