#pragma once
#include <optional>
#include <string_view>

#include <boost/describe/enum.hpp>

// Every kind of goods the player can hold; the numbers are stored in saves and data, and the
// hundreds group the kinds: basic goods, construction blueprints, weapon stones, the outline-free
// display variants and the sculpture debris.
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
  BluePrintWarriorCons = 101,
  BluePrintHunterCons = 102,
  BluePrintWorkerCons = 103,
  BluePrintPastureCons = 104,
  BluePrintWoodFactory = 105,
  BluePrintStoneFactory = 106,
  WeaponLv1Stone = 201,
  WeaponLv2Stone = 202,
  WeaponLv3Stone = 203,
  WoodNoOutLine = 301,
  StoneNoOutLine = 302,
  PlankNoOutLine = 303,
  RockNoOutLine = 304,
  AttackSculptureDebris = 401,
  TreeSculptureDebris = 402,
  MovementSpeedSculptureDebris = 403,
  AttackSculptureDebris1 = 411,
  AttackSculptureDebris2 = 412,
  AttackSculptureDebris3 = 413,
  TreeSculptureDebris1 = 421,
  TreeSculptureDebris2 = 422,
  TreeSculptureDebris3 = 423,
  TreeSculptureDebris4 = 424,
  MovementSpeedSculptureDebris1 = 431,
  MovementSpeedSculptureDebris2 = 432,
  MovementSpeedSculptureDebris3 = 433,
  MovementSpeedSculptureDebris4 = 434,
  MovementSpeedSculptureDebris5 = 435,
};
BOOST_DESCRIBE_ENUM(GoodsType, Coin, Meat, Wood, Stone, Vial, GoldWood, GoldStone, Plank, Rock,
                    BluePrintWarriorCons, BluePrintHunterCons, BluePrintWorkerCons, BluePrintPastureCons,
                    BluePrintWoodFactory, BluePrintStoneFactory, WeaponLv1Stone, WeaponLv2Stone,
                    WeaponLv3Stone, WoodNoOutLine, StoneNoOutLine, PlankNoOutLine, RockNoOutLine,
                    AttackSculptureDebris, TreeSculptureDebris, MovementSpeedSculptureDebris,
                    AttackSculptureDebris1, AttackSculptureDebris2, AttackSculptureDebris3,
                    TreeSculptureDebris1, TreeSculptureDebris2, TreeSculptureDebris3, TreeSculptureDebris4,
                    MovementSpeedSculptureDebris1, MovementSpeedSculptureDebris2,
                    MovementSpeedSculptureDebris3, MovementSpeedSculptureDebris4,
                    MovementSpeedSculptureDebris5)

// The member's name, as saves and analytics write it; empty for a number that names no member.
std::string_view GoodsTypeName(GoodsType type);
std::optional<GoodsType> GoodsTypeFromName(std::string_view name);
