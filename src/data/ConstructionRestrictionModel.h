#pragma once
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "data/ConstructionMetaModel.h"

// One construction's saved progress.
struct ConstructionRestrictionModel {
  // -1 hidden, 0 waiting to be built, 1 built, higher after upgrades.
  int UnlockedLevel = -1;
  // Whether the built construction's info volume acts.
  bool InteractionTriggerEnable = false;
  // Goods paid into the level-1 price so far (and a sculpture's debris); none until the first payment.
  std::optional<GoodsPrice> CostGoodTypeDict;

  bool operator==(const ConstructionRestrictionModel&) const = default;
};

// {"u_l": level, "i_t_e": bool, "c_g_t_d": {goods name: amount} or null}.
nlohmann::ordered_json ToJson(const ConstructionRestrictionModel& model);
// Nothing for a value that is not such an object.
std::optional<ConstructionRestrictionModel> RestrictionModelFromJson(const nlohmann::ordered_json& json);
