#pragma once
#include <boost/describe/class.hpp>

#include "data/ConstructionMetaModel.h"

// One construction: its static data, and the saved progress attached to it at load.
struct ConstructionItemModel {
  ConstructionMetaModel MetaModel;
};
BOOST_DESCRIBE_STRUCT(ConstructionItemModel, (), (MetaModel))
