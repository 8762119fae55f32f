#include "engine/audio/SynthEffects.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/audio/SynthFilter.h"

namespace engine {

namespace {

constexpr float kRate = SynthBuffer::kSampleRate;

// Walks every sample through `process(sample, channel, frame)`. A circular buffer first
// feeds its last `memory` seconds through, so the effect starts as it left off at the end;
// anything older has died away.
template <class Process>
void Run(SynthBuffer& buffer, double memory, Process&& process) {
  const size_t frames = buffer.Frames();
  if (buffer.circular)
    for (size_t f = frames - std::min(frames, static_cast<size_t>(memory * kRate)); f < frames; ++f)
      for (int c = 0; c < buffer.channels; ++c) process(buffer.At(f, c), c, f);
  for (size_t f = 0; f < frames; ++f)
    for (int c = 0; c < buffer.channels; ++c) buffer.At(f, c) = process(buffer.At(f, c), c, f);
}

// An echo whose repeats grow darker.
class Delay {
 public:
  explicit Delay(const EffectRecipe& e)
      : line_(std::max<size_t>(1, static_cast<size_t>(e.time * kRate))),
        feedback_(e.feedback),
        mix_(e.mix),
        damping_(std::clamp(e.damping, 0.0f, 0.95f)) {}
  float Process(float in) {
    const float delayed = line_[at_];
    dark_ = delayed * (1 - damping_) + dark_ * damping_;
    line_[at_] = in + dark_ * feedback_;
    if (++at_ == line_.size()) at_ = 0;
    return in + delayed * mix_;
  }

 private:
  std::vector<float> line_;
  size_t at_ = 0;
  float feedback_, mix_, damping_;
  float dark_ = 0;
};

// A room of eight damped combs and four all-passes per channel (after the classic
// public-domain design); the second channel's lines are a little longer, for width.
class Reverb {
 public:
  Reverb(const EffectRecipe& e, int channel) : feedback_(0.7f + 0.28f * std::clamp(e.size, 0.0f, 1.0f)) {
    damping_ = 0.4f * std::clamp(e.damping, 0.0f, 1.0f);
    static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int kAllPasses[] = {556, 441, 341, 225};
    const int spread = channel * 23;
    for (int length : kCombs)
      combs_.push_back({std::vector<float>(static_cast<size_t>(length + spread), 0.0f)});
    for (int length : kAllPasses)
      allPasses_.push_back({std::vector<float>(static_cast<size_t>(length + spread), 0.0f)});
  }
  // The reverberation alone.
  float Wet(float in) {
    const float input = in * 0.015f;
    float out = 0;
    for (Line& comb : combs_) {
      const float delayed = comb.samples[comb.at];
      comb.store = delayed * (1 - damping_) + comb.store * damping_;
      comb.samples[comb.at] = input + comb.store * feedback_;
      if (++comb.at == comb.samples.size()) comb.at = 0;
      out += delayed;
    }
    for (Line& pass : allPasses_) {
      const float delayed = pass.samples[pass.at];
      pass.samples[pass.at] = out + delayed * 0.5f;
      if (++pass.at == pass.samples.size()) pass.at = 0;
      out = delayed - out;
    }
    return out * 3.0f;
  }

 private:
  struct Line {
    std::vector<float> samples;
    size_t at = 0;
    float store = 0;
  };
  std::vector<Line> combs_;
  std::vector<Line> allPasses_;
  float feedback_;
  float damping_;
};

double TailSeconds(const EffectRecipe& e) {
  switch (e.type) {
    case SynthEffectType::Delay:
      return e.feedback <= 0.001f ? e.time : std::min(6.0, e.time * std::log(0.001) / std::log(e.feedback));
    case SynthEffectType::Reverb:
      return 1.0 + 4.0 * std::clamp(e.size, 0.0f, 1.0f);
    default:
      return 0;
  }
}

}  // namespace

void ApplyEffect(SynthBuffer& buffer, const EffectRecipe& effect) {
  const double tail = TailSeconds(effect);
  if (!buffer.circular) buffer.Extend(static_cast<size_t>(tail * kRate));
  switch (effect.type) {
    case SynthEffectType::Delay: {
      std::vector<Delay> lines(static_cast<size_t>(buffer.channels), Delay(effect));
      Run(buffer, tail, [&](float x, int c, size_t) { return lines[c].Process(x); });
      break;
    }
    case SynthEffectType::Reverb: {
      std::vector<Reverb> rooms;
      for (int c = 0; c < buffer.channels; ++c) rooms.emplace_back(effect, c);
      const float mix = std::clamp(effect.mix, 0.0f, 1.0f);
      Run(buffer, tail, [&](float x, int c, size_t) { return x * (1 - mix) + rooms[c].Wet(x) * mix; });
      break;
    }
    case SynthEffectType::Distortion: {
      const float drive = std::max(effect.drive, 0.01f);
      const float norm = 1.0f / std::tanh(drive);
      Run(buffer, 0, [&](float x, int, size_t) { return std::tanh(drive * x) * norm; });
      break;
    }
    case SynthEffectType::Filter: {
      const double seconds = static_cast<double>(buffer.Frames()) / kRate;
      std::vector<SynthFilter> filters(static_cast<size_t>(buffer.channels),
                                       SynthFilter(effect.filter, seconds));
      Run(buffer, 0.1,
          [&](float x, int c, size_t f) { return filters[c].Process(x, static_cast<double>(f) / kRate); });
      break;
    }
  }
}

void RemoveDc(SynthBuffer& buffer) {
  const float pole = 1.0f - 2.0f * 3.14159265f * 10.0f / kRate;
  std::vector<float> lastIn(static_cast<size_t>(buffer.channels), 0.0f);
  std::vector<float> lastOut(static_cast<size_t>(buffer.channels), 0.0f);
  Run(buffer, 1.0, [&](float x, int c, size_t) {
    const float y = x - lastIn[c] + pole * lastOut[c];
    lastIn[c] = x;
    lastOut[c] = y;
    return y;
  });
}

void Limit(SynthBuffer& buffer, float threshold) {
  const long frames = static_cast<long>(buffer.Frames());
  if (frames == 0) return;
  constexpr long kLookAhead = 64;  // about 1.5 ms
  const float release = 1.0f - std::exp(-1.0f / (0.08f * kRate));

  // The gain each frame needs on its own, worked out where it is asked for: a whole piece of
  // music is millions of frames, so it keeps a single array of gains beside the samples.
  auto neededAt = [&](long f) {
    if (buffer.circular)
      f = ((f % frames) + frames) % frames;
    else if (f >= frames)
      return 1.0f;
    float peak = 0;
    for (int c = 0; c < buffer.channels; ++c)
      peak = std::max(peak, std::fabs(buffer.At(static_cast<size_t>(f), c)));
    return peak > threshold ? threshold / peak : 1.0f;
  };

  // The least gain of the coming look-ahead window (a sliding minimum).
  std::vector<float> held(static_cast<size_t>(frames));
  std::deque<std::pair<long, float>> window;
  for (long f = 0; f < frames + kLookAhead - 1; ++f) {
    const float g = neededAt(f);
    while (!window.empty() && window.back().second >= g) window.pop_back();
    window.emplace_back(f, g);
    const long first = f - kLookAhead + 1;
    while (window.front().first < first) window.pop_front();
    if (first >= 0) held[static_cast<size_t>(first)] = window.front().second;
  }

  // Slow recovery, in place; a loop runs round once first so its start recovers from its end.
  float gain = 1.0f;
  if (buffer.circular)
    for (long f = 0; f < frames; ++f)
      gain = std::min(held[static_cast<size_t>(f)], gain + (1.0f - gain) * release);
  for (long f = 0; f < frames; ++f) {
    gain = std::min(held[static_cast<size_t>(f)], gain + (1.0f - gain) * release);
    held[static_cast<size_t>(f)] = gain;
  }

  // Averaging over the look-ahead smooths each turn-down into a ramp that never lets a
  // sample through above the threshold, as every term is at most that sample's own need.
  auto heldAt = [&](long f) {
    if (buffer.circular) return held[static_cast<size_t>(((f % frames) + frames) % frames)];
    return held[static_cast<size_t>(std::max(f, 0L))];
  };
  double sum = 0;
  for (long k = -kLookAhead + 1; k <= 0; ++k) sum += heldAt(k);
  for (long f = 0; f < frames; ++f) {
    if (f > 0) sum += heldAt(f) - heldAt(f - kLookAhead);
    const float smooth = static_cast<float>(sum / kLookAhead);
    for (int c = 0; c < buffer.channels; ++c) {
      float& s = buffer.At(static_cast<size_t>(f), c);
      s = std::clamp(s * smooth, -threshold, threshold);
    }
  }
}

}  // namespace engine
