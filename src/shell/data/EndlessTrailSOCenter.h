/*
 * Holds one record in a member named like its type, hence the leading :: on the type.
 */
#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/EndlessTrailMetaModel.h"
#include "engine/core/OrderedMap.h"

// The endless trial's one record.
struct EndlessTrailSOCenter {
  ::EndlessTrailMetaModel EndlessTrailMetaModel;
};
BOOST_DESCRIBE_STRUCT(EndlessTrailSOCenter, (), (EndlessTrailMetaModel))
