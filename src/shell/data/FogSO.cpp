/*
 * Maps positions to 4 m grid cells and back, looks up puff heights by cell, and turns layout rules
 * into listed fog. Position lookups and the layout both go through PosToIndex, so they share one
 * rounding rule. WithLayout fills a copy and leaves the object it is called on unchanged.
 */
#include "shell/data/FogSO.h"

#include <algorithm>
#include <cmath>

// Halves go to the even index: x = 6 gives 1.5 and x = 10 gives 2.5, and both land in column 2.
Index2 FogSO::PosToIndex(engine::Vec3 position) {
  // nearbyint rounds halves to even under the default rounding mode.
  return {static_cast<int>(std::nearbyint(position.x * 0.25f)),
          static_cast<int>(std::nearbyint(position.z * 0.25f))};
}

// The height is dropped and the position snaps to the cell's point: x = 9 has index 2, which comes
// back as 8.
engine::Vec3 FogSO::IndexToPos(Index2 index) {
  return {static_cast<float>(INTERVAL * index.X), 0, static_cast<float>(INTERVAL * index.Y)};
}

float FogSO::GetHeightFromIndex(int x, int y) const {
  const FogHeightDictY* column = HeightDictNew.Find(x);
  const float* height = column ? column->Find(y) : nullptr;
  return height ? *height : 0;
}

float FogSO::GetHeightFromPos(engine::Vec3 position) const {
  const Index2 index = PosToIndex(position);
  return GetHeightFromIndex(index.X, index.Y);
}

FogSO FogSO::WithLayout(const GroundHeight& ground, const std::vector<XZCircular>& sites) const {
  FogSO result = *this;
  const auto clear = [&](engine::Vec3 point) {
    const auto holds = [&](const XZCircular& c) { return c.Contains(point); };
    return std::any_of(Layout.Clearings.begin(), Layout.Clearings.end(), holds) ||
           std::any_of(sites.begin(), sites.end(), holds);
  };
  const Index2 from = PosToIndex({Layout.Min.x, 0, Layout.Min.y});
  const Index2 to = PosToIndex({Layout.Max.x, 0, Layout.Max.y});
  for (int x = from.X; x <= to.X; ++x) {
    for (int y = from.Y; y <= to.Y; ++y) {
      const engine::Vec3 point = IndexToPos({x, y});
      const std::optional<float> height = ground(point.x, point.z);
      // No ground means no height to float the puff over, so the cell is skipped before the
      // clearings are tested.
      if (!height || clear(point)) continue;
      result.Fogs.push_back({point.x, point.z});
      FogHeightDictY& column = result.HeightDictNew[x];
      // Ground at 1.5 with AboveGround 3 puts the puff at 4.5.
      if (!column.Contains(y)) column.Set(y, *height + Layout.AboveGround);
    }
  }
  return result;
}
