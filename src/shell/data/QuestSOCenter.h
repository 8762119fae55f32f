#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/QuestMetaModel.h"
#include "engine/core/OrderedMap.h"

// The quest table: rows by quest id, in quest order, and the version saved with progress.
struct QuestSOCenter {
  engine::OrderedMap<std::string, QuestMetaModel> QuestMetaModels;
  std::string Version;
};
BOOST_DESCRIBE_STRUCT(QuestSOCenter, (), (QuestMetaModels, Version))
