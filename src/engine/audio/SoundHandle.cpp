/*
 * Ties a continuous sound to the lifetime of a movable handle, which reaches its voice through the
 * system while that still exists and does nothing afterwards.
 */
#include "engine/audio/SoundHandle.h"

#include <utility>

#include "engine/audio/AudioSystem.h"

namespace engine {

SoundHandle::SoundHandle(AudioSystem& system, VoiceId voice) : system_(&system), voice_(voice) {}

SoundHandle::~SoundHandle() {
  Stop();
}

SoundHandle::SoundHandle(SoundHandle&& other) noexcept
    : system_(std::exchange(other.system_, nullptr)), voice_(std::exchange(other.voice_, VoiceId{})) {}

SoundHandle& SoundHandle::operator=(SoundHandle&& other) noexcept {
  if (this != &other) {
    // The sound held so far is released before its id is overwritten, or its voice would stay
    // taken.
    Stop();
    system_ = std::exchange(other.system_, nullptr);
    voice_ = std::exchange(other.voice_, VoiceId{});
  }
  return *this;
}

// Both members are cleared, so the destructor finds nothing left to release.
void SoundHandle::Stop() {
  if (AudioSystem* system = system_.Get()) system->Release(voice_);
  system_.Reset();
  voice_ = {};
}

bool SoundHandle::IsPlaying() const {
  const AudioSystem* system = system_.Get();
  return system && system->Playing(voice_);
}

void SoundHandle::SetVolume(float volume) {
  if (AudioSystem* system = system_.Get()) system->SetVolume(voice_, volume);
}

}  // namespace engine
