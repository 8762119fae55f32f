/*
 * Holds the sample arithmetic of rendering: mono voices are mixed into an interleaved buffer that
 * either grows or wraps round, and whole buffers are added, scaled and measured.
 */
#include "engine/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

SynthBuffer::SynthBuffer(int channelCount, size_t frames, bool isCircular)
    : channels(channelCount),
      circular(isCircular),
      samples(frames * static_cast<size_t>(channelCount), 0.0f) {}

// In a circular buffer of 100 frames an offset of -10 starts at frame 90, and a voice longer than
// the loop goes round again on top of itself. A plain one of 100 frames grows by 30 for 50 frames
// at offset 80, and drops what falls before frame 0.
void SynthBuffer::Mix(const std::vector<float>& voice, long offset, float left, float right) {
  if (voice.empty()) return;
  if (!circular && offset + static_cast<long>(voice.size()) > static_cast<long>(Frames()))
    Extend(static_cast<size_t>(offset) + voice.size() - Frames());
  const long frames = static_cast<long>(Frames());
  if (frames == 0) return;
  const size_t stride = static_cast<size_t>(channels);
  long frame = circular ? ((offset % frames) + frames) % frames : offset;
  for (size_t i = 0; i < voice.size(); ++i, ++frame) {
    if (frame == frames) frame = 0;  // only a circular buffer gets here: a plain one grew
    if (frame < 0) continue;
    float* at = &samples[static_cast<size_t>(frame) * stride];
    at[0] += voice[i] * left;
    if (channels == 2) at[1] += voice[i] * right;
  }
}

void SynthBuffer::Add(const SynthBuffer& other, float gain) {
  const size_t n = std::min(samples.size(), other.samples.size());
  for (size_t i = 0; i < n; ++i) samples[i] += other.samples[i] * gain;
}

void SynthBuffer::Extend(size_t frames) {
  samples.resize(samples.size() + frames * static_cast<size_t>(channels), 0.0f);
}

float SynthBuffer::Peak() const {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

void SynthBuffer::Scale(float gain) {
  for (float& s : samples) s *= gain;
}

// The squares of the gains add up to 2 at each position: the centre gives 1 and 1, full right 0
// and about 1.41.
void PanGains(float pan, float& left, float& right) {
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
  left = std::cos(angle) * 1.41421356f;
  right = std::sin(angle) * 1.41421356f;
}

}  // namespace engine
