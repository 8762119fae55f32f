#pragma once
#include <boost/describe/class.hpp>

// One boss arena and the enemies that wait in it.
struct ArenaInfoSo {};
BOOST_DESCRIBE_STRUCT(ArenaInfoSo, (), ())
