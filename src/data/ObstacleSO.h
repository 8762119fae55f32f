#pragma once
#include <string>

#include <boost/describe/class.hpp>

// One kind of obstacle.
struct ObstacleSO {
  std::string MetaID;
  float MaxHP = 1;
  // Game seconds from breaking until it may come back.
  float RefreshInterval = 60;
};
BOOST_DESCRIBE_STRUCT(ObstacleSO, (), (MetaID, MaxHP, RefreshInterval))
