#pragma once
#include <boost/describe/class.hpp>

// The goods a rewarded video pays at one statue level.
struct ResourceADModel {};
BOOST_DESCRIBE_STRUCT(ResourceADModel, (), ())
