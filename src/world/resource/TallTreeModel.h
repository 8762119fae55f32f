#pragma once
#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

// When a felled tall tree grows back: device milliseconds since the epoch; -1 never felled.
struct TallTreeSaveModel {
  int64_t RefreshTime = -1;
};
BOOST_DESCRIBE_STRUCT(TallTreeSaveModel, (), (RefreshTime))

// One tall tree's state for the run: its share of pieces left, and its stored regrowth.
struct TallTreeModel {
  std::string InstanceID;
  std::string MetaID;
  float CurrentHPRate = 1;
  TallTreeSaveModel* SaveModel = nullptr;
};
