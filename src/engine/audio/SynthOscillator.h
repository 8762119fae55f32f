#pragma once
#include <cstdint>

#include "engine/audio/SynthRecipe.h"

namespace engine {

// A small deterministic generator for noise and for the spread of unison voices.
class SynthRandom {
 public:
  explicit SynthRandom(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;
  }
  // Uniform in [-1, 1).
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

// sin(2 pi cycles) from a table: plenty exact for sound, and far cheaper than std::sin.
float SineOfCycles(double cycles);

// One waveform. Square and saw are band-limited at their edges (PolyBLEP), so high notes
// stay round instead of buzzing with aliases.
class SynthOscillator {
 public:
  SynthOscillator(const LayerRecipe& layer, uint32_t seed, double startPhase);
  // The next sample at `frequency` Hz, with the phase pushed by `phaseOffset` cycles (FM).
  float Next(double frequency, double phaseOffset);

 private:
  float Noise();

  SynthWave wave_;
  SynthNoise noise_;
  double pulseWidth_;
  double phase_;
  SynthRandom random_;
  float pink_[3] = {0, 0, 0};
  float brown_ = 0;
};

}  // namespace engine
