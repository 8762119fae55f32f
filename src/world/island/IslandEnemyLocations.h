#pragma once

class IslandLayout;
struct TerrainSo;

// The enemy locations of the island's camps, worked out from their sites: a closed camp keeps
// its fight inside its walls, an open camp's guards stand in a ring around its box.
namespace IslandEnemyLocations {

// Radius of a closed camp's yard, inside its walls.
constexpr float kCampYardRadius = 8.5f;
// Guards stand this far from the middle.
constexpr float kGuardRing = 4.2f;
constexpr int kGuardCount = 6;

// Adds a location for every "Camp_" and "OpenCamp_" site that the data does not hold yet.
void AddCampLocations(TerrainSo& terrain, const IslandLayout& layout);

}  // namespace IslandEnemyLocations
