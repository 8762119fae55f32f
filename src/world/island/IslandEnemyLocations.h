#pragma once

#include "engine/core/Math.h"

class IslandLayout;
struct IslandSite;
struct TerrainSo;

// The enemy locations of the island's camps and arenas, worked out from their sites: a closed
// camp keeps its fight inside its walls, an open camp's guards stand in a ring around its box,
// an arena's boss waits at the back of its ring with its escort before it.
namespace IslandEnemyLocations {

// A closed camp's site is the spot before its gate, looking out along the site's yaw; the yard
// lies behind the gate, its walls this far round its middle.
constexpr float kCampWallRadius = 9.2f;
// The yard inside the walls, where the fight is.
constexpr float kCampYardRadius = 8.8f;
// Guards stand this far from the middle.
constexpr float kGuardRing = 4.2f;
constexpr int kGuardCount = 6;

// An arena's site circle holds its walls (0.6 m in); its gate looks out along the site's yaw. The fight
// reaches out to the walls' outer face, so one standing in the gate is in it.
constexpr float kArenaFightInset = 0.2f;
// Where an arena's enemies stand, in the arena's own frame (metres right of and towards the
// gate from its middle): the boss first, then its escort.
inline constexpr engine::Vec2 kArenaSpots[] = {{0, -3}, {-3.5f, -1}, {3.5f, -1}, {-3, 3}, {3, 3}, {0, -7}};

// The middle of a closed camp's yard on the map, from the spot before its gate and the gate's yaw.
engine::Vec2 CampYardMiddle(engine::Vec2 gate, float yaw);
// The middle of a closed camp's yard, on the ground.
engine::Vec3 CampYardCenter(const IslandSite& site, const IslandLayout& layout);
// Adds a location for every "Camp_", "OpenCamp_" and "Arena_" site that the data does not hold yet.
void AddCampLocations(TerrainSo& terrain, const IslandLayout& layout);

// The endless trial's spawn points stand this far round the middle of its circle, one every
// 60 degrees from the site's yaw on; the trial stands its spawn points on them.
constexpr float kTrialSpawnRing = 6.5f;
constexpr int kTrialSpawnCount = 6;
// Adds the endless trial's circle, with its spawn points, unless the data holds it.
void AddTrialLocation(TerrainSo& terrain, const IslandLayout& layout);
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
