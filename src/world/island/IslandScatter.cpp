/*
 * Turns the data's scatter rules into placements by walking a jittered grid over the land's
 * bounds, once for each rule. A candidate has to pass a chance roll and then the region, edge,
 * keep-out, crowding and level-ground tests before it is stored. Accepted things go into a cell
 * map shared by all rules, so a rule listed earlier takes its room first and the order in the data
 * matters.
 */
#include "world/island/IslandScatter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "world/island/IslandEnemyLocations.h"
#include "world/island/IslandShape.h"

using engine::Vec2;

namespace {

// A 32-bit FNV-1a hash, wrapping on overflow. Unlike std::hash it gives the same value on every
// platform, which the seeds in Rule rely on; another hash would move everything scattered.
uint32_t NameHash(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// Nothing is scattered over a site, a keep-clear zone, a ramp or a path; small things may grow
// on field sites, away from their centres.
bool Kept(const IslandShape& shape, Vec2 p, const IslandData::ScatterRule& rule) {
  const IslandData& data = shape.Data();
  const float footprint = rule.footprint;
  for (const IslandData::Site& site : data.sites) {
    // A field site shrinks to 2.5 for rules allowed on fields. Elsewhere the largest reach wins:
    // radius 3 with a span of 8 by 4 gives max(3, 5, 3, 2.5) = 5.
    const float reach = site.field && rule.onFields
                            ? 2.5f
                            : std::max({site.radius, site.span.x / 2 + 1, site.span.y / 2 + 1, 2.5f});
    if (glm::distance(p, site.position) < reach + footprint) return true;
    // A closed camp's walls stand round a yard behind its gate.
    if (site.name.starts_with("Camp_") &&
        glm::distance(p, IslandEnemyLocations::CampYardMiddle(site.position, site.yaw)) <
            IslandEnemyLocations::kCampWallRadius + 1 + footprint)
      return true;
  }
  for (const IslandData::KeepClear& zone : data.keepClear)
    if (glm::distance(p, zone.center) < zone.radius + footprint) return true;
  for (const IslandShape::RampFrame& ramp : shape.Ramps())
    if (ramp.Contains(p, 1 + footprint)) return true;
  // PathField counts from the sand's edge, so a footprint of 0.5 keeps the centre at least 0.8
  // away from it.
  return shape.PathField(p) < footprint + 0.3f;
}

// The ground all round the footprint is at the thing's own height (the plateau's gentle fall
// aside): nothing leans on the foot of a knoll's cliff or hangs over its rim.
bool Level(const IslandShape& shape, Vec2 p, float height, float footprint) {
  // Twelve probes stand 30 degrees apart on the footprint's rim, and one without ground is enough
  // to fail. The tolerance grows with size: footprint 1 allows 0.2 of height difference, footprint
  // 3 allows 0.4.
  for (int k = 0; k < 12; ++k) {
    const float angle = glm::radians(static_cast<float>(k) * 30.f);
    const auto ground = shape.GroundHeight(p + footprint * Vec2(std::sin(angle), std::cos(angle)));
    if (!ground || std::abs(*ground - height) > 0.1f + 0.1f * footprint) return false;
  }
  return true;
}

class Scatter {
 public:
  explicit Scatter(const IslandShape& shape) : shape_(shape) {}

  // Moves the result out, so an instance serves a single run.
  std::vector<IslandPlacement> Run() {
    for (const IslandData::ScatterRule& rule : shape_.Data().scatter) Rule(rule);
    return std::move(out_);
  }

 private:
  // Two things may touch but not overlap. Looking one cell each way finds every neighbour nearer
  // than kGrid, so the test is complete while two footprints add up to no more than 4.
  bool Crowded(Vec2 p, float footprint) const {
    const auto [cx, cz] = Cell(p);
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx) {
        const auto it = grid_.find({cx + dx, cz + dz});
        if (it == grid_.end()) continue;
        for (const auto& [q, fp] : it->second)
          if (glm::distance(p, q) < footprint + fp) return true;
      }
    return false;
  }

  // Floor rather than a plain cast, which would fold -0.5 and 0.5 into the same cell 0 and make it
  // twice as wide.
  static std::pair<int, int> Cell(Vec2 p) {
    return {static_cast<int>(std::floor(p.x / kGrid)), static_cast<int>(std::floor(p.y / kGrid))};
  }

  // An empty region list means anywhere on land. Where regions overlap, only the one RegionAt
  // picks is compared by name.
  bool InRegions(const IslandData::ScatterRule& rule, Vec2 p) const {
    const auto region = shape_.RegionAt(p);
    if (!region) return false;
    if (rule.regions.empty()) return true;
    const std::string& name = shape_.Data().regions[*region].name;
    return std::find(rule.regions.begin(), rule.regions.end(), name) != rule.regions.end();
  }

  void Rule(const IslandData::ScatterRule& rule) {
    // Seeding by name keeps a rule's draws the same when rules are added or reordered; renaming a
    // rule reshuffles it.
    engine::Random random(shape_.Data().seed ^ (static_cast<uint64_t>(NameHash(rule.name)) << 20));
    // Density is per square metre and a cell yields at most one thing: density 0.05 at spacing 2
    // gives a chance of 0.2, while 0.5 would give 2 and is cut to 1. Spacing must be above zero,
    // or the loops below would not advance.
    const float chance = std::min(1.f, rule.density * rule.spacing * rule.spacing);
    Vec2 lo, hi;
    shape_.Bounds(lo, hi);
    for (float z = lo.y; z < hi.y; z += rule.spacing)
      for (float x = lo.x; x < hi.x; x += rule.spacing) {
        // Every candidate draws the same numbers whether or not it is taken, so one rule's
        // edits never move another cell's things.
        const Vec2 p(x + random.Unit() * rule.spacing, z + random.Unit() * rule.spacing);
        const float roll = random.Unit();
        const float yaw = random.Range(0, 360);
        float keep = chance;
        if (rule.noiseScale > 0) {
          // The wave lies between -1 and 1 and makes patches: at 1 the chance doubles, at 0 it
          // halves, and from -1/3 down nothing grows.
          const float wave = std::sin(p.x / rule.noiseScale * 2.1f + std::cos(p.y / rule.noiseScale * 1.3f)) *
                             std::cos(p.y / rule.noiseScale * 1.7f - p.x / rule.noiseScale * 0.4f);
          keep *= std::clamp(wave * 1.5f + 0.5f, 0.f, 2.f);
        }
        if (roll >= keep || !InRegions(rule, p)) continue;
        if (rule.within && glm::distance(p, rule.within->center) > rule.within->radius) continue;
        if (shape_.EdgeDistance(p) < rule.edge || Kept(shape_, p, rule)) continue;
        if (Crowded(p, rule.footprint)) continue;
        const auto height = shape_.GroundHeight(p);
        if (!height || !Level(shape_, p, *height, rule.footprint)) continue;
        // Recorded only after the last test, so a rejected candidate takes no room from later
        // ones.
        grid_[Cell(p)].push_back({p, rule.footprint});
        out_.push_back({rule.metaId, rule.kind, {p.x, *height, p.y}, engine::Euler(0, yaw, 0)});
      }
  }

  static constexpr float kGrid = 4;
  const IslandShape& shape_;
  std::map<std::pair<int, int>, std::vector<std::pair<Vec2, float>>> grid_;
  std::vector<IslandPlacement> out_;
};

}  // namespace

std::vector<IslandPlacement> ScatterIsland(const IslandShape& shape) {
  return Scatter(shape).Run();
}
