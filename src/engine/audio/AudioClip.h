#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SynthRenderer.h"

namespace engine {

// A rendered sound with its OpenAL buffer, loaded from content/sounds/<key>.json.
class AudioClip {
 public:
  // Uploads `sound` into a buffer of the current OpenAL context, when there is one. The
  // samples are not kept: OpenAL holds its own copy, and the music alone is tens of MB.
  AudioClip(std::string key, const SoundFile& file, const RenderedSound& sound, bool upload);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Key() const { return key_; }
  const std::vector<std::string>& Labels() const { return labels_; }
  bool HasLabel(std::string_view label) const;
  // The volume its file suggests players use.
  float Volume() const { return volume_; }
  bool IsMusic() const { return music_; }
  // Made to loop: its end flows into its start.
  bool Loops() const { return loops_; }
  double Length() const { return length_; }
  unsigned Buffer() const { return buffer_; }

 private:
  std::string key_;
  std::vector<std::string> labels_;
  float volume_;
  bool music_;
  bool loops_;
  double length_;
  unsigned buffer_ = 0;
};

}  // namespace engine
