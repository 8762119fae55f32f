#pragma once
#include <boost/describe/class.hpp>

// An open camp: its guards and the treasure they keep.
struct OpenCampInfoSo {};
BOOST_DESCRIBE_STRUCT(OpenCampInfoSo, (), ())
