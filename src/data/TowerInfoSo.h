#pragma once
#include <boost/describe/class.hpp>

// One tower-defence challenge at one level.
struct TowerInfoSo {};
BOOST_DESCRIBE_STRUCT(TowerInfoSo, (), ())
