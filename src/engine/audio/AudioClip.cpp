/*
 * Copies a rendered sound's details and, when asked, hands its 16-bit samples to one OpenAL buffer
 * that the clip owns until it is destroyed.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string key, const SoundFile& file, const RenderedSound& sound, bool upload)
    : key_(std::move(key)),
      labels_(file.labels),
      volume_(file.volume),
      music_(file.music.has_value()),
      loops_(sound.loops),
      length_(sound.Seconds()) {
  // Without an upload buffer_ stays 0, so the destructor makes no OpenAL call.
  if (!upload) return;
  alGenBuffers(1, &buffer_);
  const ALenum format = sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer_, format, sound.samples.data(),
               static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), RenderedSound::kSampleRate);
}

AudioClip::~AudioClip() {
  if (buffer_) alDeleteBuffers(1, &buffer_);
}

bool AudioClip::HasLabel(std::string_view label) const {
  return std::find(labels_.begin(), labels_.end(), label) != labels_.end();
}

}  // namespace engine
