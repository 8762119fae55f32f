#pragma once
#include <optional>

#include <nlohmann/json_fwd.hpp>

// A factory's saved counters: raw goods waiting and products made.
struct FactoryModel {
  enum class FactoryType { WoodFactory = 0, StoneFactory = 1 };

  FactoryType factoryType = FactoryType::WoodFactory;
  int resourceCount = 0;
  int productCount = 0;

  bool operator==(const FactoryModel&) const = default;
};

// {"f_t": type number, "r_c": raw goods, "p_c": products}.
nlohmann::ordered_json ToJson(const FactoryModel& model);
std::optional<FactoryModel> FactoryModelFromJson(const nlohmann::ordered_json& json);
