#pragma once
#include <optional>

#include <boost/describe/enum.hpp>
#include <nlohmann/json_fwd.hpp>

// A factory's saved counters: raw goods waiting and products made. Its capacity follows the
// level of its construction.
struct FactoryModel {
  enum class FactoryType { WoodFactory = 0, StoneFactory = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(FactoryType, WoodFactory, StoneFactory)

  FactoryType factoryType = FactoryType::WoodFactory;
  int resourceCount = 0;
  int productCount = 0;

  FactoryModel() = default;
  explicit FactoryModel(FactoryType type, int resources = 0, int products = 0)
      : factoryType(type), resourceCount(resources), productCount(products) {}

  // The construction id, which is also the type's name.
  const char* ConsID() const;
  // Level x 20 + 10: 30 at level 1, 10 while waiting to be built, -10 without a saved state.
  int MaxResourceReserves() const;
  static int Capacity(int level) { return level * 20 + 10; }
  bool IsMaxResource() const { return resourceCount >= MaxResourceReserves(); }

  // False, with nothing changed, when already full; otherwise adds up to the capacity.
  bool IncreaseResource(int count);
  bool ConsumeResource(int count);
  void IncreaseProduct(int count) { productCount += count; }
  bool TakeOutProduct(int count);

  bool operator==(const FactoryModel& other) const {
    return factoryType == other.factoryType && resourceCount == other.resourceCount &&
           productCount == other.productCount;
  }
};

// {"f_t": type number, "r_c": raw goods, "p_c": products}.
nlohmann::ordered_json ToJson(const FactoryModel& model);
std::optional<FactoryModel> FactoryModelFromJson(const nlohmann::ordered_json& json);
