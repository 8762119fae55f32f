#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/CampSo.h"
#include "engine/core/OrderedMap.h"

// Every closed-camp level by camp id, "_" and level ("Camp_1_2_0" is the tutorial level).
struct CampSOCenter {
  engine::OrderedMap<std::string, CampSo> AllCampSO;

  // Nothing when the camp has no such level.
  const CampSo* GetCampSo(const std::string& levelKey) const { return AllCampSO.Find(levelKey); }
};
BOOST_DESCRIBE_STRUCT(CampSOCenter, (), (AllCampSO))
