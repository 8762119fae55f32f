#pragma once
#include <boost/describe/class.hpp>

// The objects placed on one ground cell.
struct GroundLocationMetaModel {};
BOOST_DESCRIBE_STRUCT(GroundLocationMetaModel, (), ())
