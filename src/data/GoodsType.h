#pragma once
#include <optional>
#include <string_view>

#include <boost/describe/enum.hpp>

// Every kind of goods the player can hold; the numbers are stored in saves.
enum class GoodsType {
  Coin = 0,
  Meat = 1,
  Wood = 2,
  Stone = 3,
  Vial = 4,
  GoldWood = 5,
  GoldStone = 6,
  Plank = 7,
  Rock = 8,
};
BOOST_DESCRIBE_ENUM(GoodsType, Coin, Meat, Wood, Stone, Vial, GoldWood, GoldStone, Plank, Rock)

std::string_view GoodsTypeName(GoodsType type);
std::optional<GoodsType> GoodsTypeFromName(std::string_view name);
