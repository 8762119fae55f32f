/*
 * Filters a sound one sample at a time with a two-pole biquad. The constructor tunes it to the
 * starting cutoff; Process then retunes along the glide and carries two delay values from call to
 * call. Samples therefore have to arrive in order, with a separate filter for each stream.
 */
#include "engine/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthBuffer.h"

namespace engine {

namespace {
constexpr int kRetuneEvery = 16;  // samples between coefficient updates during a glide
}

SynthFilter::SynthFilter(const FilterRecipe& recipe, double length)
    : recipe_(recipe), glideTime_(recipe.time > 0 ? recipe.time : std::max(length, 1e-3)) {
  if (Active()) Tune(recipe_.cutoff);
}

void SynthFilter::Tune(double cutoff) {
  const double nyquistSafe = SynthBuffer::kSampleRate * 0.45;
  // Holding the cutoff between 10 Hz and 0.45 of the sample rate keeps sin(w0), and so alpha,
  // above zero for a positive resonance.
  const double w0 = 2 * 3.141592653589793 * std::clamp(cutoff, 10.0, nyquistSafe) / SynthBuffer::kSampleRate;
  const double cosw = std::cos(w0);
  const double alpha = std::sin(w0) / (2 * recipe_.resonance);
  const double a0 = 1 + alpha;
  switch (recipe_.type) {
    case SynthFilterType::LowPass:
      b0_ = (1 - cosw) / 2;
      b1_ = 1 - cosw;
      b2_ = (1 - cosw) / 2;
      break;
    case SynthFilterType::HighPass:
      b0_ = (1 + cosw) / 2;
      b1_ = -(1 + cosw);
      b2_ = (1 + cosw) / 2;
      break;
    case SynthFilterType::BandPass:
      b0_ = alpha;
      b1_ = 0;
      b2_ = -alpha;
      break;
    case SynthFilterType::None:
      return;
  }
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2 * cosw / a0;
  a2_ = (1 - alpha) / a0;
}

float SynthFilter::Process(float input, double seconds) {
  if (!Active()) return input;
  if (recipe_.cutoffTo > 0 && --countdown_ <= 0) {
    countdown_ = kRetuneEvery;
    const double along = std::clamp(seconds / glideTime_, 0.0, 1.0);
    // Equal times give equal ratios: a glide from 200 to 3200 Hz passes 800 Hz halfway, as 200 *
    // 16^0.5.
    Tune(recipe_.cutoff * std::pow(recipe_.cutoffTo / recipe_.cutoff, along));
  }
  // Transposed direct form II: steady while the coefficients glide.
  const double out = b0_ * input + z1_;
  // z1_ needs the old z2_, so it is updated first.
  z1_ = b1_ * input - a1_ * out + z2_;
  z2_ = b2_ * input - a2_ * out;
  return static_cast<float>(out);
}

}  // namespace engine
