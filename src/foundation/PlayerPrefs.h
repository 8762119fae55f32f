#pragma once
#include <string_view>

// Plain integer values of the device's preference store (the player's settings, the chosen
// graphics quality). Without a store, reads give the default and writes are dropped.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);
};
