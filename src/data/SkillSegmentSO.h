#pragma once
#include <boost/describe/class.hpp>

// The asset of one hit: its shape, its targets and its effects.
struct SkillSegmentSO {};
BOOST_DESCRIBE_STRUCT(SkillSegmentSO, (), ())
