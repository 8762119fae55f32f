#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Float samples being rendered, interleaved by channel. A circular buffer is one turn of a
// loop: whatever is mixed past its end comes round at its start; a plain one grows.
struct SynthBuffer {
  static constexpr int kSampleRate = 44100;

  int channels = 1;
  bool circular = false;
  std::vector<float> samples;

  SynthBuffer(int channelCount, size_t frames, bool isCircular);
  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  float& At(size_t frame, int channel) { return samples[frame * static_cast<size_t>(channels) + channel]; }
  // Adds a mono voice from `offset` frames on, at `left`/`right` gains (only `left` when mono).
  void Mix(const std::vector<float>& voice, long offset, float left, float right);
  // Adds another buffer of the same channels and length (or shorter, when plain).
  void Add(const SynthBuffer& other, float gain);
  // Frames of silence added at the end, for tails of a plain buffer.
  void Extend(size_t frames);
  float Peak() const;
  void Scale(float gain);
};

// Gains of a constant-power pan, -1 (left) to 1 (right).
void PanGains(float pan, float& left, float& right);

}  // namespace engine
