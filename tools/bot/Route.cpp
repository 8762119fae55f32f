#include "bot/Route.h"

#include <cmath>
#include <limits>
#include <queue>

#include "shell/GameCenter.h"
#include "world/construction/ConstructionManager.h"
#include "world/island/IslandEnemyLocations.h"
#include "world/island/IslandLayout.h"
#include "world/island/IslandShape.h"

namespace bot {

namespace {

// Ground this near a cell's centre on every side keeps the walk off an edge.
constexpr float kEdgeMargin = 0.8f;
// The most a step from one cell to the next may climb: more is a cliff.
constexpr float kClimb = 0.6f;
constexpr size_t kSearchAhead = 12;
constexpr float kLookAhead = 3.5f;
constexpr float kStray = 5;
constexpr float kGoalMoved = 1.5f;
constexpr size_t kMaxExpansions = 600'000;
// The rails run on past the deck's ends; the walk keeps this far inside them.
constexpr float kRailReach = 1;
constexpr float kRailMargin = 0.6f;
constexpr float kSightStep = 0.5f;
constexpr float kBodyRadius = 0.45f;
constexpr float kReached = 0.6f;
constexpr float kRampEnd = 2.5f;
constexpr float kGateReach = 2;
// Cells this near a camp's wall line are shut: the palisade and a body's width either side.
constexpr float kCampWallBand = 0.7f;
// Ground this near the player counts as open: one pressed against a wall can step off it.
constexpr float kStartFree = 1;
// Steps this much farther out than that are checked against the camps' walls.
constexpr float kWallCheck = 1.5f;
// An arena's walls stand this far inside its site's circle, this thick either side; its gate is
// this wide either side of the middle, where the walk keeps clear of the pillars.
constexpr float kArenaWallInset = 0.6f;
constexpr float kArenaWallHalf = 0.55f;
constexpr float kArenaGateHalf = 1.8f;

// Where a point lies against a crossing: along its deck from the centre, and off its centre line.
engine::Vec2 Local(const IslandSite& site, engine::Vec2 p) {
  const float yaw = glm::radians(site.yaw);
  const engine::Vec2 along(std::sin(yaw), std::cos(yaw)), side(along.y, -along.x);
  const engine::Vec2 d = p - engine::Vec2(site.position.x, site.position.z);
  return {glm::dot(d, along), glm::dot(d, side)};
}

float Length(const IslandSite& site) {
  return glm::distance(site.quad[0], site.quad[1]);
}

float Width(const IslandSite& site) {
  return glm::distance(site.quad[1], site.quad[2]);
}

// On the deck, or on the railed stretch either side of it.
bool InCorridor(const IslandSite& site, engine::Vec2 p, float margin) {
  const engine::Vec2 local = Local(site, p);
  return std::abs(local.x) <= Length(site) / 2 + kRailReach && std::abs(local.y) <= Width(site) / 2 - margin;
}

bool Built(const std::string& crossing) {
  return GameCenter::IsNotNull() && GameCenter::Instance()->GetConstructionManager().ConsLevel(crossing) > 0;
}

// The crossings that can be walked now: built bridges.
std::vector<const IslandSite*> OpenCrossings() {
  std::vector<const IslandSite*> open;
  for (const IslandSite& site : IslandLayout::Instance().Sites())
    if (!site.quad.empty() && site.name.starts_with("Bridge_") && Built(site.name)) open.push_back(&site);
  return open;
}

}  // namespace

void Route::Prepare() {
  std::string bridges;
  for (const IslandSite* site : OpenCrossings()) bridges += site->name + ";";
  if (!cells_.empty() && bridges == bridges_) return;
  bridges_ = bridges;
  engine::Vec2 min, max;
  IslandLayout::Instance().Shape().Bounds(min, max);
  minX_ = static_cast<int>(std::floor(min.x)) - 1;
  minZ_ = static_cast<int>(std::floor(min.y)) - 1;
  width_ = static_cast<int>(std::ceil(max.x)) + 2 - minX_;
  depth_ = static_cast<int>(std::ceil(max.y)) + 2 - minZ_;
  cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(depth_), Cell{});
  campWalls_.clear();
  for (const IslandSite& site : IslandLayout::Instance().Sites())
    if (site.name.starts_with("Camp_")) {
      const engine::Vec2 gate(site.position.x, site.position.z);
      campWalls_.push_back({gate, IslandEnemyLocations::CampYardMiddle(gate, site.yaw)});
    }
  blocked_ = false;
  path_.clear();
}

const Route::Cell& Route::At(int x, int z) {
  static const Cell closed{-1, 0, false};
  if (!Inside(x, z)) return closed;
  Cell& cell = cells_[Index(x, z)];
  if (cell.state != 0) return cell;
  const IslandLayout& layout = IslandLayout::Instance();
  const engine::Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f);
  const std::vector<const IslandSite*> crossings = OpenCrossings();
  cell.state = -1;
  for (const IslandSite* site : crossings) {
    if (InCorridor(*site, centre, kRailMargin)) {
      cell = {1, site->position.y, true};
      return cell;
    }
    // Beside the deck, within its rails' reach: the rails or the gap.
    if (InCorridor(*site, centre, -kEdgeMargin)) return cell;
  }
  const std::optional<float> height = layout.GroundHeight(centre.x, centre.y);
  if (!height) return cell;
  for (const engine::Vec2 side :
       {engine::Vec2(1, 0), engine::Vec2(-1, 0), engine::Vec2(0, 1), engine::Vec2(0, -1)}) {
    const engine::Vec2 p = centre + side * kEdgeMargin;
    if (layout.GroundHeight(p.x, p.y)) continue;
    bool onBridge = false;
    for (const IslandSite* site : crossings) onBridge = onBridge || InCorridor(*site, p, 0);
    if (!onBridge) return cell;
  }
  // A closed camp's walls ring its yard, open at its gate: the way in and out of a fight there.
  for (const CampWall& wall : campWalls_)
    if (std::abs(glm::distance(centre, wall.middle) - IslandEnemyLocations::kCampWallRadius) <
            kCampWallBand &&
        glm::distance(centre, wall.gate) > kGateReach)
      return cell;
  // An arena's ring of walls is open only at its gate, which looks out along the site's yaw.
  for (const IslandSite& site : layout.Sites()) {
    if (!site.name.starts_with("Arena_") || site.radius <= 0) continue;
    const engine::Vec2 middle(site.position.x, site.position.z);
    if (std::abs(glm::distance(centre, middle) - (site.radius - kArenaWallInset)) >
        kArenaWallHalf + kEdgeMargin)
      continue;
    const float yaw = glm::radians(site.yaw);
    const engine::Vec2 front(std::sin(yaw), std::cos(yaw)), side(front.y, -front.x);
    if (glm::dot(centre - middle, front) > 0 && std::abs(glm::dot(centre - middle, side)) < kArenaGateHalf)
      continue;
    return cell;
  }
  cell = {1, *height, false};
  const std::vector<IslandShape::RampFrame>& ramps = layout.Shape().Ramps();
  for (size_t i = 0; i < ramps.size(); ++i) {
    const float along = ramps[i].Local(centre).x;
    const float off = std::abs(ramps[i].Local(centre).y);
    if (ramps[i].Contains(centre, -kRailMargin)) {
      cell.ramp = static_cast<int8_t>(i);
      cell.along = along;
    } else if (ramps[i].Contains(centre, kRailMargin) && off > ramps[i].width / 2 - kRailMargin &&
               along > 0 && along < ramps[i].length + IslandShape::kLanding - kRampEnd) {
      // Against the ramp's side wall.
      cell.state = -1;
    }
  }
  return cell;
}

bool Route::Passable(const Cell& a, const Cell& b) const {
  if (a.state != 1 || b.state != 1) return false;
  // A ramp is walled along its sides: it is got on and off only at its ends.
  if (a.ramp != b.ramp) {
    const std::vector<IslandShape::RampFrame>& ramps = IslandLayout::Instance().Shape().Ramps();
    for (const Cell* end : {&a, &b})
      if (end->ramp >= 0 && end->along > kRampEnd &&
          end->along < ramps[static_cast<size_t>(end->ramp)].length + IslandShape::kLanding - kRampEnd)
        return false;
  }
  return a.bridge || b.bridge || std::abs(a.height - b.height) < kClimb;
}

bool Route::Plan(engine::Vec2 from, engine::Vec2 to) {
  Prepare();
  path_.clear();
  next_ = 0;
  goal_ = to;
  const int sx = static_cast<int>(std::floor(from.x)), sz = static_cast<int>(std::floor(from.y));
  const int gx = static_cast<int>(std::floor(to.x)), gz = static_cast<int>(std::floor(to.y));
  if (!Inside(sx, sz) || !Inside(gx, gz)) return false;
  const size_t count = cells_.size();
  std::vector<float> cost(count, std::numeric_limits<float>::max());
  std::vector<int> from_(count, -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const auto guess = [&](int x, int z) {
    const float dx = std::abs(static_cast<float>(x - gx)), dz = std::abs(static_cast<float>(z - gz));
    return std::max(dx, dz) + 0.414f * std::min(dx, dz);
  };
  // Ground by the player counts as open, but not across a closed camp's wall: one pressed against
  // it steps off on his own side.
  const auto throughWall = [this](engine::Vec2 a, engine::Vec2 b) {
    for (const CampWall& wall : campWalls_)
      if ((glm::distance(a, wall.middle) < IslandEnemyLocations::kCampWallRadius) !=
              (glm::distance(b, wall.middle) < IslandEnemyLocations::kCampWallRadius) &&
          glm::distance(a, wall.gate) > kGateReach && glm::distance(b, wall.gate) > kGateReach)
        return true;
    return false;
  };
  const int start = Index(sx, sz), goal = Index(gx, gz);
  cost[start] = 0;
  open.push({guess(sx, sz), start});
  size_t expanded = 0;
  int reached = -1;
  while (!open.empty() && expanded < kMaxExpansions) {
    const auto [estimate, index] = open.top();
    open.pop();
    const int x = index % width_ + minX_, z = index / width_ + minZ_;
    if (estimate - guess(x, z) > cost[index] + 1e-3f) continue;
    ++expanded;
    if (index == goal || (std::abs(x - gx) <= 1 && std::abs(z - gz) <= 1 && index != start)) {
      reached = index;
      break;
    }
    // The start and goal may lie by an edge or a wall: they count as open ground.
    Cell here = At(x, z);
    const engine::Vec2 hereCentre(static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f);
    const engine::Vec2 herePoint = index == start ? from : hereCentre;
    // A shut cell keeps no height: the ground's is taken, so the step off climbs nothing.
    if (here.state == -1 && (index == start || glm::distance(hereCentre, from) < kStartFree))
      if (const std::optional<float> ground =
              IslandLayout::Instance().GroundHeight(hereCentre.x, hereCentre.y))
        here = {1, *ground, false};
    if (index == start) here.state = 1;
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dz) continue;
        const int nx = x + dx, nz = z + dz;
        if (!Inside(nx, nz)) continue;
        Cell there = At(nx, nz);
        const int next = Index(nx, nz);
        if (next == goal) there = {1, here.height, true};
        const engine::Vec2 nextCentre(static_cast<float>(nx) + 0.5f, static_cast<float>(nz) + 0.5f);
        if (there.state == -1 && glm::distance(nextCentre, from) < kStartFree)
          if (const std::optional<float> ground =
                  IslandLayout::Instance().GroundHeight(nextCentre.x, nextCentre.y))
            there = {1, *ground, false};
        if (!Passable(here, there)) continue;
        if (glm::distance(herePoint, from) < kStartFree + kWallCheck && throughWall(herePoint, nextCentre))
          continue;
        if (dx && dz && (!Passable(here, At(x + dx, z)) || !Passable(here, At(x, z + dz)))) continue;
        const float step = cost[index] + (dx && dz ? 1.414f : 1.f);
        if (step >= cost[next]) continue;
        cost[next] = step;
        from_[next] = index;
        open.push({step + guess(nx, nz), next});
      }
  }
  if (reached < 0) return false;
  for (int index = reached; index >= 0 && index != start; index = from_[index])
    path_.emplace_back(static_cast<float>(index % width_ + minX_) + 0.5f,
                       static_cast<float>(index / width_ + minZ_) + 0.5f);
  std::reverse(path_.begin(), path_.end());
  path_.push_back(to);
  return true;
}

void Route::Block(engine::Vec2 at, float radius) {
  Prepare();
  for (int z = static_cast<int>(std::floor(at.y - radius)); z <= static_cast<int>(std::floor(at.y + radius));
       ++z)
    for (int x = static_cast<int>(std::floor(at.x - radius));
         x <= static_cast<int>(std::floor(at.x + radius)); ++x)
      if (Inside(x, z) &&
          glm::distance(engine::Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f), at) <=
              radius) {
        At(x, z);
        cells_[Index(x, z)].state = -1;
      }
  blocked_ = true;
  path_.clear();
}

bool Route::InSight(engine::Vec2 from, engine::Vec2 to) {
  const float length = glm::distance(from, to);
  if (length <= 0) return true;
  // The body is wider than a line: both its sides must pass too.
  const engine::Vec2 side = engine::Vec2(to.y - from.y, from.x - to.x) / length * kBodyRadius;
  for (const engine::Vec2 offset : {engine::Vec2(0), side, -side}) {
    const Cell* last = nullptr;
    for (float t = kSightStep; t < length; t += kSightStep) {
      const engine::Vec2 p = glm::mix(from, to, t / length) + offset;
      const Cell& cell = At(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
      if (cell.state != 1 || (last && last != &cell && !Passable(*last, cell))) return false;
      last = &cell;
    }
  }
  return true;
}

engine::Vec3 Route::Next(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec2 here(from.x, from.z), there(to.x, to.z);
  std::string bridges;
  for (const IslandSite* site : OpenCrossings()) bridges += site->name + ";";
  const bool stale = path_.empty() || glm::distance(goal_, there) > kGoalMoved || bridges != bridges_ ||
                     (next_ < path_.size() && glm::distance(path_[next_], here) > kStray);
  if (stale && !Plan(here, there)) {
    // What held the player up before may have moved on (a worker, an enemy): with no way left
    // round it, the map is taken as it is and the way planned again.
    if (!blocked_) return to;
    blocked_ = false;
    cells_.clear();
    if (!Plan(here, there)) return to;
  }
  // The nearest point a little way on is where the player is; head for the last one in reach.
  size_t nearest = next_;
  for (size_t i = next_; i < std::min(next_ + kSearchAhead, path_.size()); ++i)
    if (glm::distance(path_[i], here) < glm::distance(path_[nearest], here)) nearest = i;
  next_ = nearest;
  size_t ahead = next_;
  if (ahead + 1 < path_.size() && glm::distance(path_[ahead], here) < kReached) ++ahead;
  while (ahead + 1 < path_.size() && glm::distance(path_[ahead + 1], here) < kLookAhead &&
         InSight(here, path_[ahead + 1]))
    ++ahead;
  return {path_[ahead].x, to.y, path_[ahead].y};
}

}  // namespace bot
