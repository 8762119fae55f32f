#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/BuildingInfoModel.h"
#include "data/Index2.h"
#include "engine/core/OrderedMap.h"

// The objects placed on one ground cell, keyed by instance id, in the order they stream in.
struct GroundLocationMetaModel {
  Index2 GroundIndex;
  engine::OrderedMap<std::string, BuildingInfoModel> DynamicBuildInfoModelDict;
};
BOOST_DESCRIBE_STRUCT(GroundLocationMetaModel, (), (GroundIndex, DynamicBuildInfoModelDict))
