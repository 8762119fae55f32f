#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/GoodsType.h"
#include "engine/core/OrderedMap.h"

// The static data of one construction: its id, its prices by level and its look by level.
struct ConstructionMetaModel {
  std::string ID;
  // Built from the start.
  bool AutoUnlocked = false;
  std::string DescKey;
  // Level -> the goods that reaching it costs; level 1 is the build price.
  engine::OrderedMap<int, engine::OrderedMap<GoodsType, int>> RequireGoodTypesDict;
  // Level -> the object template shown from that level on, levels ascending.
  engine::OrderedMap<int, std::string> PrefabStrDict;
};
BOOST_DESCRIBE_STRUCT(ConstructionMetaModel, (),
                      (ID, AutoUnlocked, DescKey, RequireGoodTypesDict, PrefabStrDict))
