#include "shell/data/FogSO.h"

#include <cmath>

Index2 FogSO::PosToIndex(engine::Vec3 position) {
  // nearbyint rounds halves to even under the default rounding mode.
  return {static_cast<int>(std::nearbyint(position.x * 0.25f)),
          static_cast<int>(std::nearbyint(position.z * 0.25f))};
}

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

FogSO FogSO::WithLayout() const {
  FogSO result = *this;
  const auto from = PosToIndex({Layout.Min.x, 0, Layout.Min.y});
  const auto to = PosToIndex({Layout.Max.x, 0, Layout.Max.y});
  for (int x = from.X; x <= to.X; ++x) {
    for (int y = from.Y; y <= to.Y; ++y) {
      const engine::Vec3 point = IndexToPos({x, y});
      bool clear = false;
      for (const XZCircular& clearing : Layout.Clearings) clear = clear || clearing.Contains(point);
      if (clear) continue;
      result.Fogs.push_back({point.x, point.z});
      for (const FogHeightZone& zone : Layout.Heights) {
        if (!zone.Area.Contains(point)) continue;
        FogHeightDictY& column = result.HeightDictNew[x];
        if (!column.Contains(y)) column.Set(y, zone.Height);
        break;
      }
    }
  }
  return result;
}
