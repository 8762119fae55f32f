#pragma once
#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
}

// The device's preference store, and its plain values (the player's settings, the
// chosen graphics quality). Without a store, reads give the default and writes are dropped.
class PlayerPrefs {
 public:
  // The running game's store; none when the device has no storage.
  static platform::PreferenceStore* Store();
  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  // Whether the store holds anything under the key, of whatever type.
  static bool HasKey(std::string_view key);
};
