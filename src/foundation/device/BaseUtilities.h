#pragma once
#include <string>

// Facts about the app and the device.
class BaseUtilities {
 public:
  // The device's preferred languages in the user's order, tags joined by "," ("en-US,ja-JP");
  // empty when the device tells none.
  static std::string GetSystemPreferedLanguages();
};
