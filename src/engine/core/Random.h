#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one source of randomness of a run; seeded, so a seed and the same touches replay a game.
class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}
  // Both ends included.
  float Range(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
  }
  // min included, max excluded; min when the range is empty.
  int RangeInt(int min, int max) {
    if (max <= min) return min;
    return min + static_cast<int>(engine_() % static_cast<uint64_t>(max - min));
  }
  float Unit() { return Range(0.f, 1.f); }
  bool Chance(float probability) { return Unit() < probability; }
  uint64_t Next() { return engine_(); }
  void Reseed(uint64_t seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
