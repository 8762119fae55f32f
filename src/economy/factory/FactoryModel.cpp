/*
 * Turns a factory's counters into JSON and back, and moves goods in and out of them within the
 * limit set by its construction's level.
 */
#include "economy/factory/FactoryModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/JsonInt32.h"
#include "shell/GameCenter.h"
#include "world/construction/ConstructionManager.h"

nlohmann::ordered_json ToJson(const FactoryModel& model) {
  return {{"f_t", static_cast<int>(model.factoryType)},
          {"r_c", model.resourceCount},
          {"p_c", model.productCount}};
}

std::optional<FactoryModel> FactoryModelFromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) return std::nullopt;
  FactoryModel model;
  int32_t type = -1;
  // A missing key or a value that JsonInt32 refuses fails the whole read, so a half-filled model
  // is never returned.
  for (auto [key, out] : {std::pair<const char*, int32_t*>{"f_t", &type},
                          {"r_c", &model.resourceCount},
                          {"p_c", &model.productCount}}) {
    const auto it = json.find(key);
    const auto value = it == json.end() ? std::nullopt : JsonInt32(*it);
    if (!value) return std::nullopt;
    *out = *value;
  }
  if (type < 0 || type > 1) return std::nullopt;
  model.factoryType = static_cast<FactoryModel::FactoryType>(type);
  return model;
}

const char* FactoryModel::ConsID() const {
  return factoryType == FactoryType::StoneFactory ? "StoneFactory" : "WoodFactory";
}

int FactoryModel::MaxResourceReserves() const {
  // Without a GameCenter the level is -1, which makes the capacity -10, so even an empty factory
  // counts as full.
  const int level =
      GameCenter::IsNotNull() ? GameCenter::Instance()->GetConstructionManager().ConsLevel(ConsID()) : -1;
  return Capacity(level);
}

bool FactoryModel::IncreaseResource(int count) {
  const int max = MaxResourceReserves();
  if (resourceCount >= max) return false;
  // With a capacity of 30, 28 + 5 gives 30 and still returns true; the other 3 are dropped.
  resourceCount = std::min(max, resourceCount + count);
  return true;
}

bool FactoryModel::ConsumeResource(int count) {
  // All or nothing: asking for 2 when 1 is left returns false and keeps the 1.
  if (resourceCount < count) return false;
  resourceCount -= count;
  return true;
}

bool FactoryModel::TakeOutProduct(int count) {
  if (productCount < count) return false;
  productCount -= count;
  return true;
}
