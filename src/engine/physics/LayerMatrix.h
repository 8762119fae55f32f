#pragma once
#include <array>
#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = ~0u;

inline constexpr uint32_t LayerBit(int layer) {
  return 1u << static_cast<uint32_t>(layer);
}

// Which layers see which: one mask of seen layers per layer, everything seen by default.
class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(kAllLayers); }

  bool Sees(int layer, int other) const { return (rows_[Index(layer)] & LayerBit(Index(other))) != 0; }
  uint32_t Row(int layer) const { return rows_[Index(layer)]; }
  void Set(int layer, int other, bool sees) {
    uint32_t& row = rows_[Index(layer)];
    row = sees ? row | LayerBit(Index(other)) : row & ~LayerBit(Index(other));
  }

 private:
  static int Index(int layer) { return static_cast<int>(static_cast<uint32_t>(layer) % kLayerCount); }
  std::array<uint32_t, kLayerCount> rows_;
};

}  // namespace engine
