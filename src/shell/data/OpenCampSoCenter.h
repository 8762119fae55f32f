#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/OpenCampInfoSo.h"
#include "engine/core/OrderedMap.h"

// Every open camp by id, in the order of the data.
struct OpenCampSoCenter {
  engine::OrderedMap<std::string, OpenCampInfoSo> OpenCampInfoSoDict;

  const OpenCampInfoSo* GetOpenCampInfoSo(const std::string& id) const { return OpenCampInfoSoDict.Find(id); }
};
BOOST_DESCRIBE_STRUCT(OpenCampSoCenter, (), (OpenCampInfoSoDict))
