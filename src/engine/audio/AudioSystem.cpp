/*
 * Plays clips through a pool of voices, each with its own OpenAL source when there is a device,
 * addressed by index and generation. A play call acquires a voice, fills in its settings and
 * starts it; Update then syncs the pool once per call, freeing one-shots that ended and sending
 * the changed settings of the rest. A voice with an owning AudioSource takes settings and place
 * from it. The pool never shrinks, so an index stays in range, while Release raises the generation
 * to cut off old ids.
 */
#include "engine/audio/AudioSystem.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundCache.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

const std::string kFolder = "sounds";

bool ListsLabel(const Json& file, std::string_view label) {
  const auto labels = file.find("labels");
  if (labels == file.end() || !labels->is_array()) return false;
  return std::any_of(labels->begin(), labels->end(),
                     [&](const Json& l) { return l.is_string() && l == label; });
}

}  // namespace

AudioSystem::AudioSystem(Context& context)
    : context_(context),
      device_(std::make_unique<AudioDevice>(context.Options().audio)),
      cache_(std::make_unique<SoundCache>()) {}

AudioSystem::~AudioSystem() {
  device_->Use();
  // OpenAL does not delete a buffer that a source still holds, so the sources go before the clips
  // they play.
  for (Voice& voice : voices_)
    if (voice.source) {
      alSourceStop(voice.source);
      alDeleteSources(1, &voice.source);
    }
  clips_.clear();
}

// The key "hit" loads the asset "sounds/hit", whose whole JSON text is the recipe the disk cache
// is asked for, so an edited file is rendered anew. The clip enters the map last: if a step before
// it throws, nothing is kept and the next call tries again. References stay valid until the system
// is destroyed, as the map holds pointers and drops none earlier.
const AudioClip& AudioSystem::Clip(std::string_view key) {
  if (auto it = clips_.find(key); it != clips_.end()) return *it->second;
  Assets& assets = context_.GetAssets();
  const std::string assetKey = kFolder + "/" + std::string(key);
  const Json& json = assets.Load(assetKey);
  const SoundFile file = ReadSoundFile(json, assets.FileName(assetKey));
  const std::string recipe = json.dump();
  std::optional<RenderedSound> sound = cache_->Load(std::string(key), recipe);
  if (!sound) {
    sound = RenderSound(file);
    cache_->Store(std::string(key), recipe, *sound);
  }
  device_->Use();
  auto clip = std::make_unique<AudioClip>(std::string(key), file, *sound, device_->Ready());
  return *clips_.emplace(std::string(key), std::move(clip)).first->second;
}

// Matching clips not yet in memory are loaded or rendered here, so a first call can be slow. The
// substr turns "sounds/hit" back into "hit".
std::vector<const AudioClip*> AudioSystem::ClipsWithLabel(std::string_view label) {
  Assets& assets = context_.GetAssets();
  std::vector<const AudioClip*> found;
  for (const std::string& assetKey : assets.Keys(kFolder))
    if (ListsLabel(assets.Load(assetKey), label)) found.push_back(&Clip(assetKey.substr(kFolder.size() + 1)));
  return found;
}

// The merge window runs from the first start and is not renewed: with calls at 0, 0.02 and 0.04 s,
// the second joins the first and the third gets a voice of its own.
void AudioSystem::PlayOneShot(const AudioClip& clip, std::optional<float> volume) {
  const double now = context_.GetClock().RealTime();
  for (Voice& voice : voices_)
    if (voice.inUse && voice.oneShot && voice.clip == &clip && now - voice.startedAt < kMergeSeconds) {
      voice.settings.volume = std::max(voice.settings.volume, volume.value_or(clip.Volume()));
      if (voice.source) {
        device_->Use();
        Refresh(voice, Listener());
      }
      return;
    }
  const VoiceId id = Acquire(true);
  if (Voice* voice = Find(id)) {
    voice->settings.volume = volume.value_or(clip.Volume());
    Start(id, clip);
  }
}

SoundHandle AudioSystem::PlayContinuous(const AudioClip& clip, std::optional<float> volume, bool loop) {
  const VoiceId id = Acquire(false);
  Voice* voice = Find(id);
  if (!voice) return {};
  voice->settings.volume = volume.value_or(clip.Volume());
  voice->settings.loop = loop;
  Start(id, clip);
  return SoundHandle(*this, id);
}

// A voice with an owner is stopped but stays with it, ready for the next Play. The others are
// released, so handles to them no longer reach a voice.
void AudioSystem::StopAll() {
  device_->Use();
  for (uint32_t i = 0; i < voices_.size(); ++i) {
    Voice& voice = voices_[i];
    if (!voice.inUse) continue;
    if (voice.owner)
      alSourceStop(voice.source);
    else
      Release({i, voice.generation});
  }
}

void AudioSystem::StopOneShots() {
  for (uint32_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].inUse && voices_[i].oneShot) Release({i, voices_[i].generation});
}

void AudioSystem::SetPaused(bool paused) {
  device_->SetPaused(paused);
}

bool AudioSystem::IsSilent() const {
  return !device_->Ready() || device_->IsLoopback();
}

std::vector<float> AudioSystem::Render(size_t frames) {
  if (!IsSilent()) throw std::logic_error("only a silent audio system renders on demand");
  Sync();
  std::vector<float> mix(frames * 2, 0.0f);
  device_->Render(mix.data(), frames);
  return mix;
}

void AudioSystem::Update() {
  if (!device_->Ready()) return;
  Sync();
  if (!device_->IsLoopback() || device_->Paused()) return;
  // Heard by no one, the mix still runs in step with real time so sounds end on time.
  constexpr float kLongestStep = 60;  // seconds; a longer gap needs no more mixing to end every sound
  // Whole frames are mixed and the fraction is carried over, or the mix would fall behind the
  // clock. At 44100 Hz a step of 1/128 s is 344.53 frames: 344 are mixed now, and the next equal
  // step makes 345.06 and mixes 345.
  pendingFrames_ += std::min(context_.GetClock().RealDelta(), kLongestStep) * AudioDevice::kSampleRate;
  const auto frames = static_cast<size_t>(pendingFrames_);
  pendingFrames_ -= static_cast<double>(frames);
  scratch_.resize(frames * 2);
  device_->Render(scratch_.data(), frames);
  for (const float sample : scratch_) mixPeak_ = std::max(mixPeak_, std::fabs(sample));
}

// Reuses the first free slot or adds one. At the limit of one-shots the one started earliest is
// released first; without a device Sync frees none, so this limit is what bounds them. Settings
// are reset but `sent` is not, since the slot's source still holds those values. Adding a slot can
// move the vector, so Voice pointers from before this call must not be used after it.
VoiceId AudioSystem::Acquire(bool oneShot) {
  device_->Use();
  if (oneShot) {
    const Voice* oldest = nullptr;
    size_t playing = 0;
    for (const Voice& voice : voices_)
      if (voice.inUse && voice.oneShot) {
        ++playing;
        if (!oldest || voice.started < oldest->started) oldest = &voice;
      }
    if (playing >= kMaxOneShots)
      Release({static_cast<uint32_t>(oldest - voices_.data()), oldest->generation});
  }
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.inUse; });
  if (free == voices_.end()) {
    Voice fresh;
    if (device_->Ready()) {
      // Clears an earlier error, which would otherwise be taken for a failure to make the source.
      alGetError();
      alGenSources(1, &fresh.source);
      if (alGetError() != AL_NO_ERROR) return {};
    }
    voices_.push_back(fresh);
    free = voices_.end() - 1;
  }
  free->inUse = true;
  free->oneShot = oneShot;
  free->clip = nullptr;
  free->settings = {};
  free->owner = nullptr;
  return {static_cast<uint32_t>(free - voices_.begin()), free->generation};
}

// An outdated id is ignored, so releasing twice is harmless. The source stays with the slot for
// its next user.
void AudioSystem::Release(VoiceId id) {
  Voice* voice = Find(id);
  if (!voice) return;
  device_->Use();
  if (voice->source) {
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, 0);
  }
  voice->inUse = false;
  ++voice->generation;
  voice->clip = nullptr;
  voice->owner = nullptr;
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
  return const_cast<Voice*>(std::as_const(*this).Find(id));
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
  if (id.index >= voices_.size()) return nullptr;
  const Voice& voice = voices_[id.index];
  return voice.inUse && voice.generation == id.generation ? &voice : nullptr;
}

// The start is recorded even without a source, as merging and stealing go by it. The source is
// stopped first because OpenAL refuses a new buffer on one that is playing or paused, and settings
// are sent before playing so that the first samples have the right gain and place.
void AudioSystem::Start(VoiceId id, const AudioClip& clip) {
  Voice* voice = Find(id);
  if (!voice) return;
  voice->clip = &clip;
  voice->started = ++startCount_;
  voice->startedAt = context_.GetClock().RealTime();
  if (!voice->source) return;
  device_->Use();
  alSourceStop(voice->source);
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(clip.Buffer()));
  Refresh(*voice, Listener());
  alSourcePlay(voice->source);
}

void AudioSystem::StopVoice(VoiceId id) {
  if (const Voice* voice = Find(id); voice && voice->source) {
    device_->Use();
    alSourceStop(voice->source);
  }
}

void AudioSystem::PauseVoice(VoiceId id, bool paused) {
  const Voice* voice = Find(id);
  if (!voice || !voice->source) return;
  device_->Use();
  ALint state = AL_STOPPED;
  alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
  if (paused && state == AL_PLAYING) alSourcePause(voice->source);
  // Only a paused source is resumed: alSourcePlay would start a stopped one, and would restart a
  // playing one from the beginning.
  if (!paused && state == AL_PAUSED) alSourcePlay(voice->source);
}

void AudioSystem::Rewind(VoiceId id) {
  const Voice* voice = Find(id);
  if (!voice || !voice->source) return;
  device_->Use();
  // Setting the offset keeps a playing source going. alSourceRewind puts any other into the
  // initial state, so a paused sound then needs Start, not a resume.
  if (Playing(id))
    alSourcef(voice->source, AL_SEC_OFFSET, 0);
  else
    alSourceRewind(voice->source);
}

bool AudioSystem::Playing(VoiceId id) const {
  const Voice* voice = Find(id);
  if (!voice || !voice->source) return false;
  device_->Use();
  ALint state = AL_STOPPED;
  alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

double AudioSystem::Time(VoiceId id) const {
  const Voice* voice = Find(id);
  if (!voice || !voice->source) return 0;
  device_->Use();
  ALfloat seconds = 0;
  alGetSourcef(voice->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
  if (Voice* voice = Find(id); voice && voice->source) {
    voice->settings.volume = volume;
    device_->Use();
    Refresh(*voice, Listener());
  }
}

AudioSystem::Ears AudioSystem::Listener() const {
  if (listeners_.empty()) return {};
  const Object& object = listeners_.front()->GetObject();
  return {object.Position(), object.Rotation()};
}

// Only one-shots are freed when they end; a continuous voice stays reserved until its handle or
// owner lets go. Release leaves the vector as it is, so the loop can go on.
void AudioSystem::Sync() {
  if (!device_->Ready()) return;
  device_->Use();
  const Ears ears = Listener();
  for (uint32_t i = 0; i < voices_.size(); ++i) {
    Voice& voice = voices_[i];
    if (!voice.inUse) continue;
    if (voice.oneShot && !Playing({i, voice.generation}))
      Release({i, voice.generation});
    else
      Refresh(voice, ears);
  }
}

void AudioSystem::Refresh(Voice& voice, const Ears& ears) {
  // The values follow the member order of Settings, and must be changed together with it. Once the
  // owner is gone, the last copied settings remain.
  if (const AudioSource* owner = voice.owner.Get())
    voice.settings = {owner->volume,       owner->pitch,       owner->loop,       owner->mute,
                      owner->spatialBlend, owner->minDistance, owner->maxDistance};
  Apply(voice, ears);
}

void AudioSystem::Apply(Voice& voice, const Ears& ears) const {
  const Settings& s = voice.settings;
  const bool music = voice.clip && voice.clip->IsMusic();
  const bool silenced = s.muted || (music ? musicMuted_ : effectsMuted_);
  const ALuint source = voice.source;
  // Every call takes the mixer's lock, and most voices stand still from frame to frame.
  Voice::Sent& sent = voice.sent;
  // The starting values in Sent lie outside what is sent here, so each parameter goes out the
  // first time.
  auto send = [source](auto& last, auto value, ALenum param) {
    if (last == value) return;
    last = value;
    if constexpr (std::is_same_v<decltype(value), int>)
      alSourcei(source, param, value);
    else
      alSourcef(source, param, value);
  };
  const float level = music ? kMusicLevel : kEffectsLevel;
  // Muting sets the gain to 0 and leaves the source running, so an unmuted sound is heard from
  // where it has got to. A volume of 0.5 gives 0.3 for an effect and 0.15 for music.
  send(sent.gain, silenced ? 0.0f : std::max(s.volume, 0.0f) * level, AL_GAIN);
  send(sent.pitch, std::clamp(s.pitch, 0.05f, 8.0f), AL_PITCH);
  send(sent.loop, s.loop ? AL_TRUE : AL_FALSE, AL_LOOPING);

  // Placed relative to the listener ourselves: our +z forward is OpenAL's -z, and a partial
  // blend pulls the sound towards the listener, so it is heard partly everywhere.
  const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
  // With an unturned listener at the origin, an object at z 10 and a blend of 0.5, this becomes z
  // 5 and is sent as -5, ahead of the listener. Without an owner or blend it stays zero, and the
  // rolloff of 0 below turns distance fading off.
  Vec3 relative{0};
  if (const AudioSource* owner = voice.owner.Get(); owner && blend > 0)
    relative = glm::inverse(ears.rotation) * (owner->GetObject().Position() - ears.position) * blend;
  const float near = std::max(s.minDistance, 0.01f);
  if (sent.position != relative) {
    // Relative placement is set with the first position and never changed.
    if (glm::any(glm::isnan(sent.position))) alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    sent.position = relative;
    alSource3f(source, AL_POSITION, relative.x, relative.y, -relative.z);
  }
  send(sent.near, near, AL_REFERENCE_DISTANCE);
  // Keeps the far distance above the near one, so the fade has a length: a minimum of 5 with a
  // maximum of 3 gives 5.01.
  send(sent.far, std::max(s.maxDistance, near + 0.01f), AL_MAX_DISTANCE);
  send(sent.rolloff, blend > 0 ? 1.0f : 0.0f, AL_ROLLOFF_FACTOR);
}

}  // namespace engine
