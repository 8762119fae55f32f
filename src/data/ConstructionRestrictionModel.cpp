/*
 * Converts a construction's saved progress to JSON and back. Reading is strict about types but
 * lenient about absent keys, which keep the struct's defaults.
 */
#include "data/ConstructionRestrictionModel.h"

#include <nlohmann/json.hpp>

#include "foundation/JsonInt32.h"

nlohmann::ordered_json ToJson(const ConstructionRestrictionModel& model) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["u_l"] = model.UnlockedLevel;
  json["i_t_e"] = model.InteractionTriggerEnable;
  if (model.CostGoodTypeDict) {
    nlohmann::ordered_json paid = nlohmann::ordered_json::object();
    for (const auto& [type, count] : *model.CostGoodTypeDict) paid[std::string(GoodsTypeName(type))] = count;
    json["c_g_t_d"] = std::move(paid);
  } else {
    // Null keeps "no payment yet" distinct from an empty price, so the optional survives a round
    // trip.
    json["c_g_t_d"] = nullptr;
  }
  return json;
}

std::optional<ConstructionRestrictionModel> RestrictionModelFromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) return std::nullopt;
  ConstructionRestrictionModel model;
  if (const auto it = json.find("u_l"); it != json.end()) {
    // A level that does not convert rejects the whole record instead of falling back to -1.
    const auto level = JsonInt32(*it);
    if (!level) return std::nullopt;
    model.UnlockedLevel = *level;
  }
  if (const auto it = json.find("i_t_e"); it != json.end()) {
    if (!it->is_boolean()) return std::nullopt;
    model.InteractionTriggerEnable = it->get<bool>();
  }
  // Null and a missing key both leave the optional empty.
  if (const auto it = json.find("c_g_t_d"); it != json.end() && !it->is_null()) {
    if (!it->is_object()) return std::nullopt;
    GoodsPrice paid;
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
      const auto type = GoodsTypeFromName(entry.key());
      const auto count = JsonInt32(entry.value());
      // One unknown goods name or bad amount discards everything, so no partly read payment is
      // returned.
      if (!type || !count) return std::nullopt;
      paid[*type] = *count;
    }
    model.CostGoodTypeDict = std::move(paid);
  }
  return model;
}
