#pragma once
#include <cstdint>

#include "engine/core/Handle.h"

namespace engine {

class AudioSystem;

// One of the audio system's voices, as it was when handed out: a later user of the same
// voice has another generation, so an old id never reaches it.
struct VoiceId {
  uint32_t index = UINT32_MAX;
  uint32_t generation = 0;
  bool Valid() const { return index != UINT32_MAX; }
};

// A continuous sound that plays until stopped. The sound stops when its handle goes.
class SoundHandle {
 public:
  SoundHandle() = default;
  SoundHandle(AudioSystem& system, VoiceId voice);
  ~SoundHandle();
  SoundHandle(SoundHandle&& other) noexcept;
  SoundHandle& operator=(SoundHandle&& other) noexcept;
  SoundHandle(const SoundHandle&) = delete;
  SoundHandle& operator=(const SoundHandle&) = delete;

  void Stop();
  bool IsPlaying() const;
  void SetVolume(float volume);

 private:
  Handle<AudioSystem> system_;
  VoiceId voice_;
};

}  // namespace engine
