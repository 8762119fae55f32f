#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/DynamicLoadingType.h"
#include "shell/GameConstant.h"

// One placed world object of the terrain data. Every kind manager keys its state by
// InstanceID, which is unique over the island and stays the same from run to run.
struct BuildingInfoModel {
  std::string InstanceID;
  std::string MetaID;
  DynamicLoadingType LoadingType = DynamicLoadingType::Resource;
  GameConstant::TerrainLocationInfo LocationInfo;
};
BOOST_DESCRIBE_STRUCT(BuildingInfoModel, (), (InstanceID, MetaID, LoadingType, LocationInfo))
