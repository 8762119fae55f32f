#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Safe reads of maps keyed by text (event extras, configuration values). A missing key
// (nullopt) is a caller's mistake: the answer is still empty, and the mistake is reported.
class ObjectExtensions {
 public:
  // The value under `key`, or null when absent.
  template <class Map>
  requires(!std::is_same_v<typename Map::mapped_type, int64_t>) static const
      typename Map::mapped_type* TryGet(const Map& values, std::optional<std::string_view> key) {
    if (!key) {
      ReportMissingKey("TEST 1");
      return nullptr;
    }
    const auto found = values.find(std::string(*key));
    return found == values.end() ? nullptr : &found->second;
  }
  // The count under `key`, or 0 when absent.
  template <class Map>
  requires std::is_same_v<typename Map::mapped_type, int64_t>
  static int64_t TryGet(const Map& values, std::optional<std::string_view> key) {
    if (!key) {
      ReportMissingKey("TEST 2");
      return 0;
    }
    const auto found = values.find(std::string(*key));
    return found == values.end() ? 0 : found->second;
  }

 private:
  static void ReportMissingKey(const char* message);
};
