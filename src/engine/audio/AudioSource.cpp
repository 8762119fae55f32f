/*
 * Turns a component's fields into calls on one voice of the audio system. Play takes that voice on
 * first use and keeps it, so playing again restarts the sound rather than layering it. Disabling
 * only stops the voice; destroying gives it back. Before the first Play the id matches no voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

BRISKTOR_COMPONENT(AudioSource);

void AudioSource::SetClip(std::string key) {
  clip = std::move(key);
}

// The key is compared on each call because the public field can change without SetClip. A failed
// load stays null, so the next call tries and logs again.
const AudioClip* AudioSource::Clip() {
  if (clip.empty()) return nullptr;
  if (!resolved_ || resolvedKey_ != clip) {
    resolvedKey_ = clip;
    try {
      resolved_ = &Ctx().GetAudio().Clip(clip);
    } catch (const std::exception& e) {
      resolved_ = nullptr;
      LogError("{}", e.what());
    }
  }
  return resolved_;
}

double AudioSource::ClipLength() {
  const AudioClip* c = Clip();
  return c ? c->Length() : 0;
}

void AudioSource::Play() {
  const AudioClip* c = Clip();
  if (!c) return;
  AudioSystem& audio = Ctx().GetAudio();
  if (!audio.Find(voice_)) {
    voice_ = audio.Acquire(false);
    // Set before Start, which reads the owner's fields.
    if (AudioSystem::Voice* voice = audio.Find(voice_)) voice->owner = this;
  }
  audio.Start(voice_, *c);
}

void AudioSource::Stop() {
  Ctx().GetAudio().StopVoice(voice_);
}

void AudioSource::Pause() {
  Ctx().GetAudio().PauseVoice(voice_, true);
}

void AudioSource::Resume() {
  Ctx().GetAudio().PauseVoice(voice_, false);
}

void AudioSource::Rewind() {
  Ctx().GetAudio().Rewind(voice_);
}

bool AudioSource::IsPlaying() const {
  return Ctx().GetAudio().Playing(voice_);
}

double AudioSource::Time() const {
  return Ctx().GetAudio().Time(voice_);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Ctx().GetAudio().Release(voice_);
  voice_ = {};
}

}  // namespace engine
