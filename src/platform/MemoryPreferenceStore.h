#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/PreferenceStore.h"

namespace platform {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// Preferences held in memory. What Commit() took is kept apart from what was written since, so a
// test can "relaunch" from Committed() and see exactly what a killed game would have saved.
// The SQLite store builds on it: reads and pending writes live here in both.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  explicit MemoryPreferenceStore(PreferenceValues committed);

  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  bool Has(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void Delete(std::string_view key) override;
  void Commit() override;
  void Flush() override {}

  const PreferenceValues& Committed() const { return committed_; }

 protected:
  // Writes since the last commit; an empty value deletes the key.
  using Changes = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;
  const Changes& PendingChanges() const { return pending_; }
  // Moves the pending writes into the committed values.
  void MarkCommitted();

 private:
  void Write(std::string_view key, std::optional<PreferenceValue> value);
  template <class T>
  T Read(std::string_view key, T fallback) const;

  PreferenceValues values_;
  PreferenceValues committed_;
  Changes pending_;
};

}  // namespace platform
