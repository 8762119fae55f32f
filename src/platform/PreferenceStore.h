#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Typed key-value store of the player's settings and progress. Reads come from memory;
// the writes of one frame commit as one transaction at Commit(), so a save is all or nothing.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  // A slot of another type reads as the default.
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual bool Has(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void Delete(std::string_view key) = 0;
  // Writes what this frame changed, as one transaction.
  virtual void Commit() = 0;
  // Makes everything committed durable (going to the background).
  virtual void Flush() = 0;

  // False while what Commit() takes cannot reach lasting storage (a full disk, a read-only
  // profile, no file at all); the last save that did stays as it was.
  virtual bool Saving() const { return true; }
  // True when the file was found damaged at open, kept aside, and the store started afresh.
  virtual bool StartedAfresh() const { return false; }
};

}  // namespace platform
