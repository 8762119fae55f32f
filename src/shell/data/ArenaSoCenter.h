#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/ArenaInfoSo.h"
#include "engine/core/OrderedMap.h"

// Every boss arena by id, in the order of the data.
struct ArenaSoCenter {
  engine::OrderedMap<std::string, ArenaInfoSo> ArenaInfoSoDict;

  const ArenaInfoSo* GetArenaInfoSo(const std::string& id) const { return ArenaInfoSoDict.Find(id); }
};
BOOST_DESCRIBE_STRUCT(ArenaSoCenter, (), (ArenaInfoSoDict))
