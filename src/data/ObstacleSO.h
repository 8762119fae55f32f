#pragma once
#include <boost/describe/class.hpp>

// One kind of obstacle.
struct ObstacleSO {};
BOOST_DESCRIBE_STRUCT(ObstacleSO, (), ())
