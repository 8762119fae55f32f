/*
 * Reads an ad unit's id and check id from a section map and checks them against each other.
 */
#include "services/ads/AdIDItem.h"

#include "foundation/ExceptionHelper.h"
#include "services/ads/AdConfigHelper.h"

namespace TRVX::Ads {

std::optional<AdIDItem> AdIDItem::ConvertFrom(const std::optional<nlohmann::ordered_json>& map,
                                              std::string_view source) {
  if (source.empty()) return std::nullopt;
  const nlohmann::ordered_json* value = AdConfigHelper::GetConfigValueSafe(map, source);
  if (!value) return std::nullopt;
  // A text is parsed as it stands and an object is dumped to text first, so both forms go through
  // one parser.
  return ConvertFrom(value->is_string() ? value->get<std::string>() : value->dump());
}

std::optional<AdIDItem> AdIDItem::ConvertFrom(std::string_view json) {
  if (json.empty()) return std::nullopt;
  try {
    const auto parsed = nlohmann::ordered_json::parse(json);
    AdIDItem item;
    // A missing id stays empty, which IsValid rejects; one that is not a string throws, is
    // reported and gives nothing.
    if (auto it = parsed.find("id"); it != parsed.end() && !it->is_null()) item.id = it->get<std::string>();
    if (auto it = parsed.find("check_id"); it != parsed.end() && !it->is_null())
      item.checkID = it->get<std::string>();
    return item;
  } catch (...) {
    ExceptionHelper::Handle(std::current_exception());
    return std::nullopt;
  }
}

bool AdIDItem::IsValid() const {
  return AdConfigHelper::VerifyId(id, checkID);
}

}  // namespace TRVX::Ads
