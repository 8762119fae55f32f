#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace TRVX::Ads {

// One ad-unit entry: the id handed to the ad SDK and the check id that vouches for it.
struct AdIDItem {
  std::string id;
  std::string checkID;

  // The entry stored under `source` in a section map, or nothing.
  static std::optional<AdIDItem> ConvertFrom(const std::optional<nlohmann::ordered_json>& map,
                                             std::string_view source);
  // The entry a JSON text holds; nothing for an empty text or one that does not parse.
  static std::optional<AdIDItem> ConvertFrom(std::string_view json);
  bool IsValid() const;
};

}  // namespace TRVX::Ads
