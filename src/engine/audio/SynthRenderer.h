#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/SynthRecipe.h"

namespace engine {

// 16-bit PCM at 44.1 kHz, interleaved: mono for effects, stereo for music.
struct RenderedSound {
  static constexpr int kSampleRate = 44100;
  int channels = 1;
  bool loops = false;
  std::vector<int16_t> samples;

  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
};

// Renders a sound file; the same file always gives the same samples. The peak sits at
// about -1 dBFS, and a loop's last sample flows into its first.
RenderedSound RenderSound(const SoundFile& file);

}  // namespace engine
