#pragma once
#include <boost/describe/class.hpp>

// The waves of the endless trial.
struct EndlessTrailMetaModel {};
BOOST_DESCRIBE_STRUCT(EndlessTrailMetaModel, (), ())
