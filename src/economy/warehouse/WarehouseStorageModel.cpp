#include "economy/warehouse/WarehouseStorageModel.h"

#include <nlohmann/json.hpp>

#include "foundation/JsonInt32.h"

bool WarehouseStorageModel::TryChangeBuildStatus(BuildStatus status) {
  if (static_cast<int>(status) <= static_cast<int>(CurrentBuildStatus)) return false;
  CurrentBuildStatus = status;
  return true;
}

nlohmann::ordered_json ToJson(const WarehouseStorageModel& model) {
  return {{"w_id", model.WarehouseID},
          {"c_g_t", static_cast<int>(model.CurrentGoodsType)},
          {"c_s", model.CurrentStorage},
          {"bs", static_cast<int>(model.CurrentBuildStatus)}};
}

namespace {

// The member as a 32-bit integer into `out`; false when it is missing or not one.
bool ReadInt(const nlohmann::ordered_json& json, const char* key, int32_t& out) {
  const auto it = json.find(key);
  if (it == json.end()) return false;
  const auto value = JsonInt32(*it);
  if (!value) return false;
  out = *value;
  return true;
}

}  // namespace

std::optional<WarehouseStorageModel> WarehouseStorageModelFromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) return std::nullopt;
  const auto id = json.find("w_id");
  int32_t goods = 0, storage = 0, status = 0;
  if (id == json.end() || !id->is_string() || !ReadInt(json, "c_g_t", goods) ||
      !ReadInt(json, "c_s", storage) || !ReadInt(json, "bs", status))
    return std::nullopt;
  if (GoodsTypeName(static_cast<GoodsType>(goods)).empty() || status < 0 ||
      status > static_cast<int>(WarehouseStorageModel::BuildStatus::Built))
    return std::nullopt;
  WarehouseStorageModel model;
  model.WarehouseID = id->get<std::string>();
  model.CurrentGoodsType = static_cast<GoodsType>(goods);
  model.CurrentStorage = storage;
  model.CurrentBuildStatus = static_cast<WarehouseStorageModel::BuildStatus>(status);
  return model;
}
