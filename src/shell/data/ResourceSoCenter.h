#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/ResourceADModel.h"
#include "data/ResourceMetaModel.h"
#include "engine/core/OrderedMap.h"

// Every kind of resource node by meta id, and what a rewarded video pays by statue level.
struct ResourceSoCenter {
  engine::OrderedMap<std::string, ResourceMetaModel> ResourceModelDict;
  engine::OrderedMap<int, ResourceADModel> ResourceADModelDict;
};
BOOST_DESCRIBE_STRUCT(ResourceSoCenter, (), (ResourceModelDict, ResourceADModelDict))
