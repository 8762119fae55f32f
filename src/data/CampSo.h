#pragma once
#include <string>

#include <boost/describe/class.hpp>

// One level of a closed camp: its waves and rewards.
struct CampSo {
  std::string CampID;
  std::string CampLevel;  // the level as text
};
BOOST_DESCRIBE_STRUCT(CampSo, (), (CampID, CampLevel))
