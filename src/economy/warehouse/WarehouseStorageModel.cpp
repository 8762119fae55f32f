/*
 * Keeps a warehouse's stored amount within limits, moves its building status forward and converts
 * the record to and from JSON. The level is not held in the record: it is asked of the
 * construction manager on each call, and the capacity is then looked up from that level in the
 * shared table. An upgrade therefore takes effect here without touching the record. Reading builds
 * a fresh model and hands it out once its members have passed their checks.
 */
#include "economy/warehouse/WarehouseStorageModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/JsonInt32.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "world/construction/ConstructionManager.h"

int WarehouseStorageModel::Level() const {
  if (!GameCenter::IsNotNull()) return -1;
  return GameCenter::Instance()->GetConstructionManager().ConsLevel(WarehouseID);
}

// Zero for an unknown level also covers the -1 from Level() when the table has no such entry;
// Increase then refuses every count.
int WarehouseStorageModel::CapacityAt(int level) {
  const int* capacity =
      SOCenter::Instance().ConstructionBuildingSoCenter().WarehouseStorageMetaDict.Find(level);
  return capacity ? *capacity : 0;
}

int WarehouseStorageModel::MaxLevel() {
  return static_cast<int>(
      SOCenter::Instance().ConstructionBuildingSoCenter().WarehouseStorageMetaDict.Size());
}

int WarehouseStorageModel::MaxStorage() const {
  return CapacityAt(Level());
}

// MaxLevel is the number of table entries, so this comparison relies on levels numbered from 1
// without gaps: five entries make level 5 the last.
bool WarehouseStorageModel::IsMaxLevel() const {
  return Level() >= MaxLevel();
}

bool WarehouseStorageModel::Increase(int count) {
  const int capacity = MaxStorage();
  // A store at or above its capacity is left as it is, not cut down. Otherwise any surplus is
  // dropped and the answer is still true: with 90 of 100 held, a count of 25 gives 100.
  if (count < 1 || CurrentStorage >= capacity) return false;
  // Compared before adding, so a huge count cannot overflow.
  CurrentStorage = count >= capacity - CurrentStorage ? capacity : CurrentStorage + count;
  return true;
}

int WarehouseStorageModel::TakeOut(int count) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. Holding
  // 7, a request for 10 takes 7 and a request for -3 takes 0.
  const int taken = std::clamp(count, 0, std::max(CurrentStorage, 0));
  CurrentStorage = std::max(CurrentStorage - taken, 0);
  return taken;
}

bool WarehouseStorageModel::TryChangeBuildStatus(BuildingStatus status) {
  // Steps may be skipped, so 1 to 3 is accepted; repeating the current status answers false.
  if (static_cast<int>(status) <= static_cast<int>(CurrentBuildingStatus)) return false;
  CurrentBuildingStatus = status;
  return true;
}

nlohmann::ordered_json ToJson(const WarehouseStorageModel& model) {
  return {{"w_id", model.WarehouseID},
          {"c_g_t", static_cast<int>(model.CurrentGoodsType)},
          {"c_s", model.CurrentStorage},
          {"bs", static_cast<int>(model.CurrentBuildingStatus)},
          {"IsMaxLevel", model.IsMaxLevel()}};
}

namespace {

// The member as a 32-bit integer into `out`; false when it is present but not one.
bool ReadInt(const nlohmann::ordered_json& json, const char* key, int32_t& out) {
  const auto it = json.find(key);
  // A missing member leaves `out` untouched, so the value the caller put there beforehand serves
  // as the default.
  if (it == json.end()) return true;
  const auto value = JsonInt32(*it);
  if (!value) return false;
  out = *value;
  return true;
}

}  // namespace

std::optional<WarehouseStorageModel> WarehouseStorageModelFromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) return std::nullopt;
  WarehouseStorageModel model;
  // A record names its warehouse; other members may be missing.
  const auto id = json.find("w_id");
  if (id == json.end() || !id->is_string()) return std::nullopt;
  model.WarehouseID = id->get<std::string>();
  int32_t goods = static_cast<int32_t>(model.CurrentGoodsType), storage = 0, status = 0;
  if (!ReadInt(json, "c_g_t", goods) || !ReadInt(json, "c_s", storage) || !ReadInt(json, "bs", status))
    return std::nullopt;
  // The goods number counts as known when it has a name; the status must lie between 0 and 4, as
  // the cast below would accept any number.
  if (GoodsTypeName(static_cast<GoodsType>(goods)).empty() || status < 0 ||
      status > static_cast<int>(WarehouseStorageModel::BuildingStatus::Built))
    return std::nullopt;
  model.CurrentGoodsType = static_cast<GoodsType>(goods);
  // A negative amount becomes 0, but the capacity is not consulted here.
  model.CurrentStorage = std::max(storage, 0);
  model.CurrentBuildingStatus = static_cast<WarehouseStorageModel::BuildingStatus>(status);
  return model;
}
