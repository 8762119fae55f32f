#pragma once
#include <boost/describe/class.hpp>

// One mount.
struct MountSO {};
BOOST_DESCRIBE_STRUCT(MountSO, (), ())
