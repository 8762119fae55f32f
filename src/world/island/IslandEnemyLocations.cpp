/*
 * Works out where enemies stand and how far their fight reaches from the position, yaw and radius
 * of named sites, and stores each result in the terrain's EnemyLocationModels under the site's
 * name. The Add functions pick sites by prefix or id, pass over names the terrain already holds,
 * and build a circle with a list of spots and facings. The spots are set on the layout's ground,
 * so the layout must be loaded first. Yaws are in degrees, 0 along +z and 90 along +x, hence sine
 * for x and cosine for z.
 */
#include "world/island/IslandEnemyLocations.h"

#include <cmath>

#include "shell/data/TerrainSo.h"
#include "world/island/IslandLayout.h"

namespace IslandEnemyLocations {

namespace {

constexpr float kDegrees = 3.14159265f / 180.f;

// Where the layout has no ground the point keeps the y it came with, so callers pass in a usable
// height, such as the site's own.
engine::Vec3 OnGround(engine::Vec3 at, const IslandLayout& layout) {
  if (const auto ground = layout.GroundHeight(at.x, at.z)) at.y = *ground;
  return at;
}

TerrainLocationInfoModel LocationOf(const IslandSite& site, const IslandLayout& layout, bool closed) {
  TerrainLocationInfoModel location;
  location.IsCircleArea = true;
  const engine::Vec3 center = closed ? CampYardCenter(site, layout) : site.position;
  location.XZCircular = XZCircular(center, closed ? kCampYardRadius : site.radius);
  // Six guards from a start of 30 degrees stand at yaw + 30, 90, 150, 210, 270 and 330, so none is
  // straight in line with the gate.
  for (int i = 0; i < kGuardCount; ++i) {
    // A closed camp's guards face its door; an open camp's look outwards from the box.
    const float angle = site.yaw + 30.f + static_cast<float>(i) * 360.f / kGuardCount;
    const engine::Vec3 offset(std::sin(angle * kDegrees) * kGuardRing, 0,
                              std::cos(angle * kDegrees) * kGuardRing);
    const engine::Vec3 at = OnGround(center + offset, layout);
    const float facing = closed ? site.yaw : angle;
    location.LocationInfoModels.push_back({at, engine::Euler(0, facing, 0)});
  }
  return location;
}

// The boss faces the gate it will be walked in through, and so does its escort.
TerrainLocationInfoModel ArenaLocationOf(const IslandSite& site, const IslandLayout& layout) {
  TerrainLocationInfoModel location;
  location.IsCircleArea = true;
  const engine::Vec3 center = OnGround(site.position, layout);
  location.XZCircular = XZCircular(center, site.radius - kArenaFightInset);
  const engine::Vec3 front(std::sin(site.yaw * kDegrees), 0, std::cos(site.yaw * kDegrees));
  // Yaw 0 gives front (0, 0, 1) and right (1, 0, 0), so the spot {-3.5, -1} lies 3.5 m left of the
  // middle and 1 m away from the gate.
  const engine::Vec3 right(front.z, 0, -front.x);
  for (const engine::Vec2 spot : kArenaSpots) {
    const engine::Vec3 at = OnGround(center + right * spot.x + front * spot.y, layout);
    location.LocationInfoModels.push_back({at, engine::Euler(0, site.yaw, 0)});
  }
  return location;
}

}  // namespace

// Both points are (x, z), so their y is the map's z. A gate at (0, 0) with yaw 90 puts the middle
// at (-9.2, 0).
engine::Vec2 CampYardMiddle(engine::Vec2 gate, float yaw) {
  const engine::Vec2 front(std::sin(yaw * kDegrees), std::cos(yaw * kDegrees));
  return gate - front * kCampWallRadius;
}

engine::Vec3 CampYardCenter(const IslandSite& site, const IslandLayout& layout) {
  const engine::Vec2 middle = CampYardMiddle({site.position.x, site.position.z}, site.yaw);
  return OnGround(engine::Vec3(middle.x, site.position.y, middle.y), layout);
}

void AddCampLocations(TerrainSo& terrain, const IslandLayout& layout) {
  for (const IslandSite& site : layout.Sites()) {
    // An arena the terrain already holds falls through to the camp prefixes below, matches neither
    // and is left as it is.
    if (site.name.starts_with("Arena_") && !terrain.EnemyLocationModels.Contains(site.name)) {
      terrain.EnemyLocationModels.Set(site.name, ArenaLocationOf(site, layout));
      continue;
    }
    const bool closed = site.name.starts_with("Camp_");
    if (!closed && !site.name.starts_with("OpenCamp_")) continue;
    if (terrain.EnemyLocationModels.Contains(site.name)) continue;
    terrain.EnemyLocationModels.Set(site.name, LocationOf(site, layout, closed));
  }
}

void AddTrialLocation(TerrainSo& terrain, const IslandLayout& layout) {
  const char* id = "EndlessTrial";
  const IslandSite* site = layout.FindSite(id);
  // An island without the trial's site is allowed; nothing is added then.
  if (!site || terrain.EnemyLocationModels.Contains(id)) return;
  TerrainLocationInfoModel location;
  location.IsCircleArea = true;
  location.XZCircular = XZCircular(site->position, site->radius);
  for (int i = 0; i < kTrialSpawnCount; ++i) {
    const float angle = site->yaw + static_cast<float>(i) * 360.f / kTrialSpawnCount;
    const engine::Vec3 offset(std::sin(angle * kDegrees) * kTrialSpawnRing, 0,
                              std::cos(angle * kDegrees) * kTrialSpawnRing);
    // Each faces the middle, where the player fights.
    location.LocationInfoModels.push_back(
        {OnGround(site->position + offset, layout), engine::Euler(0, angle + 180, 0)});
  }
  terrain.EnemyLocationModels.Set(id, std::move(location));
}

// Three caves lie 120 degrees apart: a site yaw of 30 gives 30, 150 and 270. The sum is not
// wrapped and may pass 360.
float TowerCaveYaw(const IslandSite& site, int cave) {
  return site.yaw + static_cast<float>(cave) * 360.f / kTowerCaveCount;
}

engine::Vec3 TowerCavePosition(const IslandSite& site, int cave, const IslandLayout& layout) {
  const float yaw = TowerCaveYaw(site, cave) * kDegrees;
  const engine::Vec3 offset(std::sin(yaw) * site.radius, 0, std::cos(yaw) * site.radius);
  // The tower's own ground height is taken first, so a cave whose rim point has no ground falls
  // back to it.
  return OnGround(OnGround(site.position, layout) + offset, layout);
}

void AddTowerLocations(TerrainSo& terrain, const IslandLayout& layout) {
  for (const IslandSite& site : layout.Sites()) {
    if (!site.name.starts_with("Tower_") || terrain.EnemyLocationModels.Contains(site.name)) continue;
    TerrainLocationInfoModel location;
    location.IsCircleArea = true;
    location.XZCircular = XZCircular(OnGround(site.position, layout), site.radius + kTowerAreaMargin);
    for (int i = 0; i < kTowerCaveCount; ++i) {
      // The mouth, a little in front of the cave, looking at the tower.
      const float yaw = TowerCaveYaw(site, i);
      const float toward = yaw * kDegrees;
      // On a 10 m rim the mouth is 8 m from the tower; its height is sampled again because the
      // ground may differ there.
      const engine::Vec3 mouth =
          TowerCavePosition(site, i, layout) - engine::Vec3(std::sin(toward), 0, std::cos(toward)) * 2.f;
      location.LocationInfoModels.push_back({OnGround(mouth, layout), engine::Euler(0, yaw + 180, 0)});
    }
    terrain.EnemyLocationModels.Set(site.name, std::move(location));
  }
}

}  // namespace IslandEnemyLocations
