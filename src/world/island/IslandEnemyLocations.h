#pragma once

#include "engine/core/Math.h"

class IslandLayout;
struct IslandSite;
struct TerrainSo;

// The enemy locations of the island's camps, worked out from their sites: a closed camp keeps
// its fight inside its walls, an open camp's guards stand in a ring around its box.
namespace IslandEnemyLocations {

// A closed camp's site is the spot before its gate, looking out along the site's yaw; the yard
// lies behind the gate, its walls this far round its middle.
constexpr float kCampWallRadius = 9.2f;
// The yard inside the walls, where the fight is.
constexpr float kCampYardRadius = 8.8f;
// Guards stand this far from the middle.
constexpr float kGuardRing = 4.2f;
constexpr int kGuardCount = 6;

// The middle of a closed camp's yard on the map, from the spot before its gate and the gate's yaw.
engine::Vec2 CampYardMiddle(engine::Vec2 gate, float yaw);
// The middle of a closed camp's yard, on the ground.
engine::Vec3 CampYardCenter(const IslandSite& site, const IslandLayout& layout);
// Adds a location for every "Camp_" and "OpenCamp_" site that the data does not hold yet.
void AddCampLocations(TerrainSo& terrain, const IslandLayout& layout);

// A tower's caves stand on the rim of its site, the first along the site's yaw, their mouths
// towards the tower; its enemies move within a little more than that rim.
constexpr int kTowerCaveCount = 3;
constexpr float kTowerAreaMargin = 4;
// Where cave i of a tower stands, on the ground, and the way its back faces (the mouth looks
// at the tower).
engine::Vec3 TowerCavePosition(const IslandSite& site, int cave, const IslandLayout& layout);
float TowerCaveYaw(const IslandSite& site, int cave);
// Adds a location for every "Tower_" site that the data does not hold yet: its caves' mouths.
void AddTowerLocations(TerrainSo& terrain, const IslandLayout& layout);

}  // namespace IslandEnemyLocations
