/*
 * Turns one hit of a layer into mono samples and mixes runs of such hits into a buffer. MixLayer
 * works out pitch, seed, loudness and start for each hit of the run, then asks the cache for its
 * samples, which RenderVoice computes on the first request. RenderVoice sums detuned oscillators,
 * then applies drive, filter and envelope in that order. The envelope helpers serve both the sound
 * and its length, so the buffer ends where the envelope reaches zero.
 */
#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthFilter.h"
#include "engine/audio/SynthOscillator.h"

namespace engine {

namespace {

constexpr double kMinAttack = 0.0005;  // shorter attacks click

// Rises in a straight line to 1, then falls to sustain along a power curve: with sustain 0.5 and
// curve 2, halfway through the decay gives 0.5 + 0.5 * 0.25 = 0.625. A decay of 0 never reaches
// the division.
double HeldLevel(const EnvelopeRecipe& e, double t) {
  const double attack = std::max<double>(e.attack, kMinAttack);
  if (t < attack) return t / attack;
  if (t < attack + e.decay)
    return e.sustain + (1 - e.sustain) * std::pow(1 - (t - attack) / e.decay, e.curve);
  return e.sustain;
}

// FM index at `t`: constant, or falling to 0 over fmDecay (brightness that fades, as a pluck).
double FmIndex(const LayerRecipe& layer, double t) {
  if (layer.fmDecay <= 0) return layer.fmIndex;
  const double left = std::max(0.0, 1 - t / layer.fmDecay);
  return layer.fmIndex * left * left;
}

// Pitch offset in semitones at `t`: transpose, glide and vibrato.
double Semitones(const LayerRecipe& layer, double t, double gate) {
  double semis = layer.transpose;
  if (layer.sweep != 0) {
    // Without a sweep time the glide spans the gate, held to at least 1 ms so the division stays
    // finite.
    const double sweepTime = layer.sweepTime > 0 ? layer.sweepTime : std::max(gate, 1e-3);
    semis += layer.sweep * std::min(t / sweepTime, 1.0);
  }
  if (layer.vibratoDepth > 0 && t > layer.vibratoDelay) {
    const double fadeIn = std::min((t - layer.vibratoDelay) / 0.15, 1.0);
    semis += layer.vibratoDepth * fadeIn * std::sin(6.283185307179586 * layer.vibratoRate * t);
  }
  return semis;
}

}  // namespace

double EnvelopeLevel(const EnvelopeRecipe& e, double t, double gate) {
  if (t < 0) return 0;
  if (t < gate) return HeldLevel(e, t);
  if (e.release <= 0 || t >= gate + e.release) return 0;
  // Release starts from the level reached when the gate closed, so a gate of 0.05 s in a 0.1 s
  // attack fades from 0.5 without a jump.
  return HeldLevel(e, gate) * std::pow(1 - (t - gate) / e.release, e.curve);
}

double VoiceLength(const LayerRecipe& layer, double gate) {
  const EnvelopeRecipe& e = layer.envelope;
  const double decayed = std::max<double>(e.attack, kMinAttack) + e.decay;
  // With no sustain, nothing sounds after the decay: attack 0.01, decay 0.2 and gate 1 need 0.21 s
  // of samples.
  if (e.sustain == 0 && gate >= decayed) return decayed;
  return gate + e.release;
}

std::vector<float> RenderVoice(const LayerRecipe& layer, const SynthHit& hit) {
  const double length = VoiceLength(layer, hit.gate);
  const size_t frames = static_cast<size_t>(std::ceil(length * SynthBuffer::kSampleRate));
  std::vector<float> out(frames, 0.0f);

  SynthRandom spread(hit.seed ^ 0x5bd1e995u);
  std::vector<SynthOscillator> voices;
  std::vector<double> detune;  // frequency factor of each unison copy
  for (int v = 0; v < layer.unison; ++v) {
    // Copies spread evenly around the pitch: three with a spread of 20 lie at -10, 0 and +10
    // cents. A single copy is handled apart because unison - 1 would be zero.
    const double cents =
        layer.unison == 1 ? 0 : layer.spread * (static_cast<double>(v) / (layer.unison - 1) - 0.5);
    detune.push_back(std::exp2(cents / 1200));
    const double phase = layer.unison == 1 ? 0 : 0.5 + 0.5 * spread.Next();
    voices.emplace_back(layer, hit.seed + static_cast<uint32_t>(v) * 7919u, phase);
  }
  // Copies out of step add in power rather than amplitude, so four of them are scaled by 0.5.
  const float unisonGain = 1.0f / std::sqrt(static_cast<float>(layer.unison));
  // Brings an input of 1 back to 1 after the tanh, whatever the drive.
  const float driveNorm = layer.drive > 0 ? 1.0f / std::tanh(layer.drive) : 1.0f;
  SynthFilter filter(layer.filter, length);
  double modPhase = 0;

  // Envelope, pitch and FM depth move slowly: work them out every few samples and glide
  // in between.
  constexpr size_t kControlStep = 16;
  auto control = [&](size_t frame, double& level, double& frequency, double& index) {
    const double t = static_cast<double>(frame) / SynthBuffer::kSampleRate;
    level = EnvelopeLevel(layer.envelope, t, hit.gate);
    frequency = hit.pitch * std::exp2(Semitones(layer, t, hit.gate) / 12);
    index = FmIndex(layer, t);
  };
  double level0, frequency0, index0;
  control(0, level0, frequency0, index0);
  const float gain = layer.gain * hit.velocity;
  for (size_t block = 0; block < frames; block += kControlStep) {
    const size_t end = std::min(block + kControlStep, frames);
    double level1, frequency1, index1;
    control(end, level1, frequency1, index1);
    const double span = static_cast<double>(end - block);
    for (size_t i = block; i < end; ++i) {
      const double along = static_cast<double>(i - block) / span;
      const double frequency = frequency0 + (frequency1 - frequency0) * along;
      double phaseOffset = 0;
      if (layer.fmRatio > 0) {
        // The index is in radians; dividing by 2 pi turns it into cycles.
        phaseOffset = (index0 + (index1 - index0) * along) * SineOfCycles(modPhase) / 6.283185307179586;
        modPhase += frequency * layer.fmRatio / SynthBuffer::kSampleRate;
        modPhase -= std::floor(modPhase);
      }
      float sample = 0;
      for (size_t v = 0; v < voices.size(); ++v) sample += voices[v].Next(frequency * detune[v], phaseOffset);
      sample *= unisonGain;
      if (layer.drive > 0) sample = std::tanh(layer.drive * sample) * driveNorm;
      sample = filter.Process(sample, static_cast<double>(i) / SynthBuffer::kSampleRate);
      // Level and gain come after the drive, so velocity scales the result without changing its
      // timbre. That lets the cache render at velocity 1.
      out[i] = sample * static_cast<float>(level0 + (level1 - level0) * along) * gain;
    }
    // The end of this block is the start of the next, which keeps the curves continuous.
    level0 = level1;
    frequency0 = frequency1;
    index0 = index1;
  }
  return out;
}

const std::vector<float>& SynthVoiceCache::Voice(const LayerRecipe& layer, const SynthHit& hit) {
  // The key holds the layer's address, so a layer must stay in place and unchanged while the cache
  // is in use. Velocity is left out on purpose. Returned references survive later insertions, as
  // std::map does not move its entries.
  const auto key = std::make_tuple(&layer, hit.pitch, hit.gate, hit.seed);
  auto it = voices_.find(key);
  if (it == voices_.end()) {
    SynthHit full = hit;
    full.velocity = 1;
    it = voices_.emplace(key, RenderVoice(layer, full)).first;
  }
  return it->second;
}

void MixLayer(SynthBuffer& out, SynthVoiceCache& cache, const LayerRecipe& layer, SynthHit hit,
              double seconds, float pan) {
  float left = 1, right = 1;
  if (out.channels == 2) PanGains(pan + layer.pan, left, right);
  // A layer's own pitches set both the number of hits and their pitch; `repeat` then has no
  // effect.
  const size_t hits = layer.pitches.empty() ? static_cast<size_t>(layer.repeat) : layer.pitches.size();
  const float velocity = hit.velocity;
  const uint32_t seed = hit.seed;
  for (size_t i = 0; i < hits; ++i) {
    if (!layer.pitches.empty()) hit.pitch = layer.pitches[i];
    const float loudness = velocity * std::pow(layer.repeatGain, static_cast<float>(i));
    // Each strike of a run gets its own seed, but the same strike of a later twin gets the same
    // one and is found in the cache.
    hit.seed = seed + static_cast<uint32_t>(i) * 104729u;
    const double start = seconds + layer.start + layer.every * static_cast<double>(i);
    out.Mix(cache.Voice(layer, hit), std::lround(start * SynthBuffer::kSampleRate), left * loudness,
            right * loudness);
  }
}

}  // namespace engine
