#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/ConsType.h"
#include "data/GoodsType.h"
#include "engine/core/OrderedMap.h"

// Goods type -> amount, in the order they are paid.
using GoodsPrice = engine::OrderedMap<GoodsType, int>;

// The static data of one construction: its id, its prices by level and its look by level.
struct ConstructionMetaModel {
  std::string ID;
  ::ConsType ConsType = ::ConsType::Statue;
  // Built from the start.
  bool AutoUnlocked = false;
  std::string DescKey;
  // Level -> the goods that reaching it costs; level 1 is the build price.
  engine::OrderedMap<int, GoodsPrice> RequireGoodTypesDict;
  // Level -> the model shown from that level on, levels ascending.
  engine::OrderedMap<int, std::string> PrefabStrDict;
};
BOOST_DESCRIBE_STRUCT(ConstructionMetaModel, (),
                      (ID, ConsType, AutoUnlocked, DescKey, RequireGoodTypesDict, PrefabStrDict))
