#pragma once
#include "engine/audio/SynthRecipe.h"

namespace engine {

// A resonant two-pole filter (the audio cookbook's biquads) following a recipe's cutoff glide.
class SynthFilter {
 public:
  // `length` is the seconds a glide of `time` 0 spreads over.
  SynthFilter(const FilterRecipe& recipe, double length);
  bool Active() const { return recipe_.type != SynthFilterType::None; }
  // Filters the sample at `seconds` since the start of the sound.
  float Process(float input, double seconds);

 private:
  void Tune(double cutoff);

  FilterRecipe recipe_;
  double glideTime_;
  int countdown_ = 0;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

}  // namespace engine
