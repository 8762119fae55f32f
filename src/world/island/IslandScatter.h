#pragma once
#include <vector>

#include "world/island/IslandLayout.h"

// Scatters the rules of the island data over its regions, the same way for the same seed:
// off paths, ramps, edges, sites and keep-clear zones, and never on top of each other.
std::vector<IslandPlacement> ScatterIsland(const IslandShape& shape);
