#pragma once
#include <boost/describe/class.hpp>

// One kind of resource node: its goods, HP and tool level.
struct ResourceMetaModel {};
BOOST_DESCRIBE_STRUCT(ResourceMetaModel, (), ())
