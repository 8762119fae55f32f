/*
 * Holds the obstacle table and looks rows up by meta id.
 */
#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/ObstacleSO.h"
#include "engine/core/OrderedMap.h"

// Every kind of obstacle by meta id.
struct ObstacleSOCenter {
  engine::OrderedMap<std::string, ObstacleSO> dict;

  // Null for an unknown id, so callers must check before use.
  const ObstacleSO* GetObstacleSO(const std::string& metaID) const { return dict.Find(metaID); }
};
BOOST_DESCRIBE_STRUCT(ObstacleSOCenter, (), (dict))
