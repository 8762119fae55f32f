/*
 * Keeps three maps in step: the live values that reads see, the values as of the last commit, and
 * the changes that lead from one to the other. The setters and Delete all go through Write, which
 * updates the live map first and then records or drops the key among the changes. MarkCommitted
 * folds those changes into the committed map, after which live and committed values are equal.
 */
#include "platform/MemoryPreferenceStore.h"

namespace platform {

namespace {

// Whether `values` already holds `value` under `key` (an empty value: holds nothing there).
bool Holds(const PreferenceValues& values, std::string_view key,
           const std::optional<PreferenceValue>& value) {
  const auto it = values.find(key);
  return it == values.end() ? !value : value && *value == it->second;
}

}  // namespace

// The members initialise in declaration order, so values_ copies the argument before committed_
// moves it away.
MemoryPreferenceStore::MemoryPreferenceStore(PreferenceValues committed)
    : values_(committed), committed_(std::move(committed)) {}

template <class T>
T MemoryPreferenceStore::Read(std::string_view key, T fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // The type must match exactly: after SetInt stores 3, GetFloat on that key gives the fallback,
  // not 3.0.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : fallback;
}

int MemoryPreferenceStore::GetInt(std::string_view key, int fallback) const {
  return Read<int>(key, fallback);
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float fallback) const {
  return Read<float>(key, fallback);
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  return Read<std::string>(key, std::string(fallback));
}

bool MemoryPreferenceStore::Has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
  Write(key, value);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
  Write(key, value);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  Write(key, std::string(value));
}

void MemoryPreferenceStore::Delete(std::string_view key) {
  Write(key, std::nullopt);
}

void MemoryPreferenceStore::Write(std::string_view key, std::optional<PreferenceValue> value) {
  if (Holds(values_, key, value)) return;
  if (value) {
    values_.insert_or_assign(std::string(key), *value);
  } else {
    // The key is surely present here: an empty value for an absent key returned at the first
    // check.
    values_.erase(values_.find(key));
  }
  // A write that returns a key to its committed state is no change at all.
  if (Holds(committed_, key, value)) {
    // With 5 committed, writing 7 leaves a pending 7; writing 5 again removes it.
    if (const auto it = pending_.find(key); it != pending_.end()) pending_.erase(it);
  } else {
    pending_.insert_or_assign(std::string(key), std::move(value));
  }
}

void MemoryPreferenceStore::Commit() {
  MarkCommitted();
}

void MemoryPreferenceStore::MarkCommitted() {
  for (auto& [key, value] : pending_) {
    if (value) {
      committed_.insert_or_assign(key, *value);
    } else if (const auto it = committed_.find(key); it != committed_.end()) {
      committed_.erase(it);
    }
  }
  pending_.clear();
}

}  // namespace platform
