#pragma once
#include <optional>

class DictionaryExtensions {
 public:
  // Removes the key when one is given and present.
  template <class Map, class Key>
  static void RemoveIfContains(Map& dict, const std::optional<Key>& key) {
    if (key) dict.erase(*key);
  }
};
