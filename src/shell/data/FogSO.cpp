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
