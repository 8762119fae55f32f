#pragma once
#include <optional>
#include <vector>

#include "world/island/IslandData.h"

// Answers questions about the land of the island data: is there ground at a point, how high,
// on which region, how far from an edge.
class IslandShape {
 public:
  // A ramp worked out against the land it joins.
  struct RampFrame {
    engine::Vec2 low{0};
    engine::Vec2 along{0, 1};  // unit, low to high
    engine::Vec2 side{1, 0};   // unit, to the right of `along`
    float length = 0;          // low to high; a flat landing follows
    float width = 0;
    float lowHeight = 0;
    float highHeight = 0;
    // Where along the ramp (0 at low) and how far from its centre line a point lies.
    engine::Vec2 Local(engine::Vec2 p) const;
    float HeightAt(float t) const;
    bool Contains(engine::Vec2 p, float grow = 0) const;
  };
  static constexpr float kLanding = 1.5f;

  explicit IslandShape(const IslandData& data);

  const IslandData& Data() const { return data_; }
  const std::vector<RampFrame>& Ramps() const { return ramps_; }

  // Signed distance to the region's outline in metres, negative inside.
  float RegionField(size_t region, engine::Vec2 p) const;
  float RegionHeight(size_t region, engine::Vec2 p) const;
  // The region whose top is the ground at p (the last listed one that holds it), if any.
  std::optional<size_t> RegionAt(engine::Vec2 p) const;
  // The walkable height at p: a ramp's slope where there is one, else the region's top.
  std::optional<float> GroundHeight(engine::Vec2 p) const;
  // Distance to the nearest sand path's edge, negative on the path.
  float PathField(engine::Vec2 p) const;
  // Distance from p to the edge of the land it stands on (0 off the land).
  float EdgeDistance(engine::Vec2 p) const;
  // The site's position on the ground (its own height when the data gives one).
  engine::Vec3 SitePosition(const IslandData::Site& site) const;
  // Bounds of all land in (x, z).
  void Bounds(engine::Vec2& min, engine::Vec2& max) const;

 private:
  const IslandData& data_;
  std::vector<RampFrame> ramps_;
};
