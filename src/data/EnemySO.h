#pragma once
#include "data/CreatureSO.h"

// The definition of an enemy; its level-1 MaxHP is what levels scale.
struct EnemySO : CreatureSO {};
BOOST_DESCRIBE_STRUCT(EnemySO, (CreatureSO), ())
