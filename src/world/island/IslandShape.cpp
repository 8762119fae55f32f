/*
 * Answers ground queries from region outlines, ramps and paths, using signed distances and blended
 * heights worked out afresh on each call. Only the ramp frames are prepared ahead, in the
 * constructor, from the heights of the regions they join. Points are in (x, z), so a Vec2's y is
 * the world z. The shape holds a reference to the island data, which must outlive it.
 */
#include "world/island/IslandShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vec2;
using engine::Vec3;

namespace {

// Clamping t keeps the nearest point on the segment; a segment of zero length falls back to the
// distance to a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(p - (a + ab * t));
}

// Takes the nearest edge for the size and even-odd crossings for the sign. The half-open y test
// counts a shared corner once and skips level edges, so the division never meets zero. An empty
// outline skips the loop and reads as far outside.
float PolygonField(const std::vector<Vec2>& poly, Vec2 p) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[j], b = poly[i];
    nearest = std::min(nearest, SegmentDistance(p, a, b));
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

}  // namespace

Vec2 IslandShape::RampFrame::Local(Vec2 p) const {
  const Vec2 d = p - low;
  return {glm::dot(d, along), glm::dot(d, side)};
}

// With length 4 rising from 0 to 2, t = 1 gives 0.52, and the landing past t = 4 stays at 2.02.
float IslandShape::RampFrame::HeightAt(float t) const {
  if (t >= length) return highHeight + 0.02f;
  return glm::mix(lowHeight + 0.02f, highHeight + 0.02f, std::clamp(t / length, 0.f, 1.f));
}

bool IslandShape::RampFrame::Contains(Vec2 p, float grow) const {
  const Vec2 l = Local(p);
  return l.x >= -grow && l.x <= length + kLanding + grow && std::abs(l.y) <= width / 2 + grow;
}

IslandShape::IslandShape(const IslandData& data) : data_(data) {
  for (const IslandData::Ramp& ramp : data.ramps) {
    RampFrame f;
    f.low = ramp.low;
    const Vec2 d = ramp.high - ramp.low;
    f.length = glm::length(d);
    // A ramp whose ends coincide gets a fixed direction instead of a division by zero.
    f.along = f.length > 0 ? d / f.length : Vec2(0, 1);
    f.side = {f.along.y, -f.along.x};
    f.width = ramp.width;
    const auto low = RegionAt(ramp.low);
    // Looks half a metre past the high end, so an end at or just short of the upper outline still
    // finds that region; the height is then read at the end itself. With no region there the ramp
    // stays flat.
    const auto high = RegionAt(ramp.high + f.along * 0.5f);
    f.lowHeight = low ? RegionHeight(*low, ramp.low) : 0;
    f.highHeight = high ? RegionHeight(*high, ramp.high) : f.lowHeight;
    ramps_.push_back(f);
  }
}

float IslandShape::RegionField(size_t region, Vec2 p) const {
  return PolygonField(data_.regions[region].outline, p);
}

float IslandShape::RegionHeight(size_t region, Vec2 p) const {
  const IslandData::Region& r = data_.regions[region];
  if (r.heightPoints.empty()) return r.height;
  // Blended by inverse square distance, so the top passes through every point.
  double weights = 0, sum = 0;
  // Each point holds (x, z, height). Height 0 at 1 m and height 4 at 2 m weigh 1 and 0.25, which
  // gives 1 / 1.25 = 0.8. A point almost under p returns at once, before the division could blow
  // up.
  for (const Vec3& point : r.heightPoints) {
    const Vec2 d = Vec2(point.x, point.y) - p;
    const double d2 = glm::dot(d, d);
    if (d2 < 1e-6) return point.z;
    weights += 1 / d2;
    sum += point.z / d2;
  }
  return static_cast<float>(sum / weights);
}

std::optional<size_t> IslandShape::RegionAt(Vec2 p) const {
  for (size_t i = data_.regions.size(); i-- > 0;)
    if (RegionField(i, p) <= 0) return i;
  return std::nullopt;
}

std::optional<float> IslandShape::GroundHeight(Vec2 p) const {
  // Ramps come before regions, and the first listed one that holds p wins.
  for (const RampFrame& ramp : ramps_)
    if (ramp.Contains(p)) return ramp.HeightAt(ramp.Local(p).x);
  if (const auto region = RegionAt(p)) return RegionHeight(*region, p);
  return std::nullopt;
}

float IslandShape::PathField(Vec2 p) const {
  float nearest = std::numeric_limits<float>::max();
  for (const IslandData::Path& path : data_.paths)
    for (size_t i = 1; i < path.points.size(); ++i)
      nearest = std::min(nearest, SegmentDistance(p, path.points[i - 1], path.points[i]) - path.width / 2);
  return nearest;
}

float IslandShape::EdgeDistance(Vec2 p) const {
  float inside = 0;
  // The deepest region counts: 2 m inside a knoll and 5 m inside the plateau around it gives 5, so
  // inner outlines are no edge.
  for (size_t i = 0; i < data_.regions.size(); ++i) inside = std::max(inside, -RegionField(i, p));
  return inside;
}

Vec3 IslandShape::SitePosition(const IslandData::Site& site) const {
  if (site.y) return {site.position.x, *site.y, site.position.y};
  std::optional<float> y = GroundHeight(site.position);
  if (!y && site.span.x > 0) {
    // A crossing stands over a gap: it takes the height of the land at its two ends.
    const float yaw = glm::radians(site.yaw);
    // Each probe goes half a metre past its end: a span of 6 looks 3.5 m both ways.
    const Vec2 reach = Vec2(std::sin(yaw), std::cos(yaw)) * (site.span.x / 2 + 0.5f);
    const auto a = GroundHeight(site.position - reach), b = GroundHeight(site.position + reach);
    if (a && b) y = (*a + *b) / 2;
  }
  return {site.position.x, y.value_or(0), site.position.y};
}

void IslandShape::Bounds(Vec2& min, Vec2& max) const {
  // Starts inverted, so without any outline min stays above max and a loop from min to max does
  // not run.
  min = Vec2(std::numeric_limits<float>::max());
  max = -min;
  for (const IslandData::Region& r : data_.regions)
    for (Vec2 p : r.outline) {
      min = glm::min(min, p);
      max = glm::max(max, p);
    }
}
