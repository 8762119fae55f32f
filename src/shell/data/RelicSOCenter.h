#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/GoodsType.h"
#include "engine/core/OrderedMap.h"

// Which sculpture debris each relic dig holds, by the dig's meta id.
struct RelicSOCenter {
  engine::OrderedMap<std::string, GoodsType> relicTypeDict;

  // The first attack debris for a dig the table does not know.
  GoodsType GetRelicGoodType(const std::string& metaID) const {
    const GoodsType* found = relicTypeDict.Find(metaID);
    return found ? *found : GoodsType::AttackSculptureDebris1;
  }
};
BOOST_DESCRIBE_STRUCT(RelicSOCenter, (), (relicTypeDict))
