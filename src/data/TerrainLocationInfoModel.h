#pragma once
#include <boost/describe/class.hpp>

// An enemy location: its spawn points and the area its enemies move in.
struct TerrainLocationInfoModel {};
BOOST_DESCRIBE_STRUCT(TerrainLocationInfoModel, (), ())
