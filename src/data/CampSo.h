#pragma once
#include <boost/describe/class.hpp>

// One level of a closed camp: its waves and rewards.
struct CampSo {};
BOOST_DESCRIBE_STRUCT(CampSo, (), ())
