/*
 * Produces one waveform or noise colour, a sample per call. Next reads the waveform at the current
 * phase, then advances that phase by the frequency's share of the sample rate; noise bypasses the
 * phase and draws from the seeded generator instead. Phase, generator and noise integrators
 * persist between calls, so the same seed, start phase and sequence of calls repeat the same
 * output.
 */
#include "engine/audio/SynthOscillator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/SynthBuffer.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The correction that rounds off a jump of the waveform at phase 0 (t in cycles).
double PolyBlep(double t, double dt) {
  // Just after the wrap this runs from -1 up to 0, and just before it from 0 up to 1. Subtracted
  // from a falling jump of height 2, it brings both sides to 0 at the edge. A dt of 0 takes
  // neither branch, so nothing is divided by it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) {
  return phase - std::floor(phase);
}

constexpr int kSineSize = 4096;

// Built on the first call; the extra last entry lets the interpolation read i + 1 from the final
// cell.
const std::array<float, kSineSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kSineSize + 1> t{};
    for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineSize));
    return t;
  }();
  return table;
}

}  // namespace

float SineOfCycles(double cycles) {
  const double at = Wrap(cycles) * kSineSize;
  const int i = static_cast<int>(at);
  const float frac = static_cast<float>(at - i);
  const auto& table = SineTable();
  return table[i] + (table[i + 1] - table[i]) * frac;
}

SynthOscillator::SynthOscillator(const LayerRecipe& layer, uint32_t seed, double startPhase)
    : wave_(layer.wave),
      noise_(layer.noise),
      pulseWidth_(std::clamp(static_cast<double>(layer.pulseWidth), 0.02, 0.98)),
      phase_(Wrap(startPhase)),
      random_(seed) {}

float SynthOscillator::Noise() {
  const float white = random_.Next();
  switch (noise_) {
    case SynthNoise::White:
      return white;
    case SynthNoise::Pink:
      // Three leaky integrators approximate a -3 dB per octave slope.
      pink_[0] = 0.99765f * pink_[0] + white * 0.0990460f;
      pink_[1] = 0.96300f * pink_[1] + white * 0.2965164f;
      pink_[2] = 0.57000f * pink_[2] + white * 1.0526913f;
      return (pink_[0] + pink_[1] + pink_[2] + white * 0.1848f) * 0.22f;
    case SynthNoise::Brown:
      // The division leaks a little each step, so input within -1 to 1 keeps brown_ in that range
      // too.
      brown_ = (brown_ + 0.02f * white) / 1.02f;
      return brown_ * 3.5f;
  }
  return white;
}

float SynthOscillator::Next(double frequency, double phaseOffset) {
  if (wave_ == SynthWave::Noise) return Noise();
  // At most half a cycle a sample, so a single subtraction below is enough to wrap the phase.
  const double dt = std::min(frequency / SynthBuffer::kSampleRate, 0.5);
  // The offset shifts only this reading and is not added to phase_, so modulation does not pile up
  // as pitch drift.
  const double t = phaseOffset == 0 ? phase_ : Wrap(phase_ + phaseOffset);
  phase_ += dt;
  if (phase_ >= 1) phase_ -= 1;
  switch (wave_) {
    case SynthWave::Sine:
      return SineOfCycles(t);
    case SynthWave::Triangle:
      return static_cast<float>(t < 0.25 ? 4 * t : t < 0.75 ? 2 - 4 * t : 4 * t - 4);
    case SynthWave::Saw:
      return static_cast<float>(2 * t - 1 - PolyBlep(t, dt));
    case SynthWave::Square: {
      double v = t < pulseWidth_ ? 1.0 : -1.0;
      // The rise sits at phase 0 and the fall at pulseWidth_; the shifted phase is 0 at the fall,
      // whose correction has the opposite sign.
      v += PolyBlep(t, dt) - PolyBlep(Wrap(t + 1.0 - pulseWidth_), dt);
      // The mean of the raw wave is 2 * width - 1: at width 0.25 that is -0.5, so the levels 1 and
      // -1 become 1.5 and -0.5.
      return static_cast<float>(v - (2 * pulseWidth_ - 1));  // no DC for narrow pulses
    }
    case SynthWave::Noise:
      break;
  }
  return 0;
}

}  // namespace engine
