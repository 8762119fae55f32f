/*
 * Plays clips from a dictionary keyed by name, either as one-shots handed to the audio system or
 * as continuous sounds on sources owned by this object. A continuous sound has one record per clip
 * name in the active map; it comes from the pool and goes back on a stop, at the end of a fade, or
 * in OnUpdate once its end time has passed. The overloads taking a type turn it into a name and
 * volume and call the ones taking a name. LoadAudioClip has to run first, since names not in the
 * dictionary are not played.
 */
#include "foundation/sound/SEPlayer.h"

#include <array>
#include <utility>

#include <boost/describe/enum_to_string.hpp>

#include "engine/Context.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"

namespace {

using Type = SEPlayer::SoundEffectType;

// Members whose clip is not named after them.
constexpr std::array<std::pair<Type, const char*>, 4> kOtherClips{{
    {Type::MountRun, "PlayerFootstep"},
    {Type::CollectGoods, "Collect"},
    {Type::ExchangeCoin, "ExchageCoin"},
    {Type::BowAoeImpact, "BowAOEImpact"},
}};

}  // namespace

// The exceptions are searched first, then the described member name is used. A new member must
// also be added to BOOST_DESCRIBE_NESTED_ENUM, or its name comes back empty and it stays silent.
// Types sharing a clip share its continuous sound too: stopping MountRun stops PlayerFootstep.
std::string_view SEPlayer::ClipNameOf(SoundEffectType type) {
  for (const auto& [member, clip] : kOtherClips)
    if (member == type) return clip;
  return boost::describe::enum_to_string(type, "");
}

float SEPlayer::GetVolumeBySoundEffectType(SoundEffectType type) const {
  const auto it = seDict_.find(ClipNameOf(type));
  return it == seDict_.end() ? 1 : it->second->Volume();
}

void SEPlayer::OnCreate() {
  // Two sources are made ahead; TakeFromPool adds more when they are all in use.
  for (int i = 0; i < 2; ++i) continuousAudioSourcePool_.push_back(NewContinuousSource());
}

void SEPlayer::LoadAudioClip() {
  LoadAudioClipWithLable(kSoundLabel, seDict_);
  // The houses' loops play through their own sources: read now, a house built an hour in does
  // not load its sound mid-game.
  Ctx().GetAudio().ClipsWithLabel(kAmbientLabel);
}

void SEPlayer::LoadAudioClipWithLable(std::string_view lable, ClipDict& dict) {
  if (lable.empty()) return;
  // The dictionary holds bare pointers, so it relies on the audio system keeping the clips alive.
  // A later clip with the same key replaces the earlier one.
  for (const engine::AudioClip* clip : Ctx().GetAudio().ClipsWithLabel(lable)) dict[clip->Key()] = clip;
}

void SEPlayer::PlayOneShot(SoundEffectType soundEffectType) {
  const std::string_view name = ClipNameOf(soundEffectType);
  if (!name.empty()) PlayOneShotByName(name, GetVolumeBySoundEffectType(soundEffectType));
}

void SEPlayer::PlayOneShotByName(std::string_view effectName, float volume) {
  // An effect asked for while muted is dropped, not kept for later.
  if (isMute_) return;
  if (auto it = seDict_.find(effectName); it != seDict_.end())
    Ctx().GetAudio().PlayOneShot(*it->second, volume);
}

void SEPlayer::PlayOneShotByName(std::string_view effectName) {
  if (isMute_) return;
  if (auto it = seDict_.find(effectName); it != seDict_.end()) Ctx().GetAudio().PlayOneShot(*it->second);
}

const engine::AudioClip* SEPlayer::GetAudioClip(std::string_view name) const {
  if (auto it = seDict_.find(name); it != seDict_.end()) return it->second;
  engine::LogError("error {} audio clip not found", name);
  return nullptr;
}

void SEPlayer::PlayContinuousSound(SoundEffectType effectType, bool loop) {
  const std::string_view name = ClipNameOf(effectType);
  if (!name.empty()) PlayContinuousSound(name, GetVolumeBySoundEffectType(effectType), loop);
}

void SEPlayer::PlayContinuousSound(std::string_view name, float volume, bool loop) {
  if (isMute_) return;
  const auto clip = seDict_.find(name);
  if (clip == seDict_.end()) return;
  auto it = activeContinuousAudioSources_.find(name);
  // A name that is already active keeps its record and source, so it never sounds twice at once.
  if (it == activeContinuousAudioSources_.end()) {
    it = activeContinuousAudioSources_.emplace(std::string(name), TakeFromPool()).first;
  } else if (it->second.HaveTween) {
    // Left running, the old fade would pull the restarted sound down to 0 and then stop it.
    it->second.fade.Kill();
    it->second.HaveTween = false;
  }
  ContinuousAudioSource& record = it->second;
  engine::AudioSource* source = record.AudioSource.Get();
  if (!source) return;
  // A pooled source still carries the settings of its last use, and a volume of 0 after a
  // fade-out, so clip, volume and loop are all set before Play.
  source->SetClip(std::string(name));
  source->volume = volume;
  source->loop = loop;
  // A 2.5 second clip started at game time 100 ends at 102.5. The -1 of a loop keeps OnUpdate from
  // ever collecting it.
  record.EndTime = loop ? -1 : Ctx().GetClock().Time() + clip->second->Length();
  source->Play();
}

bool SEPlayer::IsPlaying(SoundEffectType effectType) const {
  return IsPlaying(ClipNameOf(effectType));
}

bool SEPlayer::IsPlaying(std::string_view name) const {
  const auto it = activeContinuousAudioSources_.find(name);
  if (it == activeContinuousAudioSources_.end()) return false;
  // The record alone is no proof of sound: a clip that has run out keeps its record until the next
  // OnUpdate, so the source is asked.
  const engine::AudioSource* source = it->second.AudioSource.Get();
  return source && source->IsPlaying();
}

void SEPlayer::StopContinuousSound(SoundEffectType effectType) {
  StopContinuousSound(ClipNameOf(effectType));
}

void SEPlayer::StopContinuousSound(std::string_view name) {
  auto it = activeContinuousAudioSources_.find(name);
  if (it == activeContinuousAudioSources_.end()) return;
  // The record is moved out before the erase, so its source goes back to the pool instead of being
  // lost with the entry.
  ReturnToPool(std::move(it->second));
  activeContinuousAudioSources_.erase(it);
}

// The source is not entered in the active map, so StopAll and IsPlaying know nothing of it.
void SEPlayer::PlayExternalAudioSource(engine::AudioSource* source) {
  if (isMute_ || !source || source->clip.empty()) return;
  if (source->IsPlaying()) source->Stop();
  source->Play();
}

void SEPlayer::FadeOutContinuousSound(std::string_view name, float duration) {
  auto it = activeContinuousAudioSources_.find(name);
  if (it == activeContinuousAudioSources_.end()) return;
  ContinuousAudioSource& record = it->second;
  // The tween callbacks capture this copy of the handle, not the record, which may leave the map
  // while the fade is under way.
  engine::Handle<engine::AudioSource> source = record.AudioSource;
  if (!source) return;
  record.HaveTween = true;
  // If the source is gone, the getter reports 0 and the setter does nothing.
  record.fade = engine::To([source] { return source ? source->volume : 0.0f; },
                           [source](float volume) {
                             if (source) source->volume = volume;
                           },
                           0.0f, duration)
                    .BoundTo(*this)
                    .OnComplete([this, key = std::string(name)] {
                      // Looked up again by name, because the record may have been stopped and
                      // erased since the fade began.
                      auto done = activeContinuousAudioSources_.find(key);
                      if (done == activeContinuousAudioSources_.end()) return;
                      done->second.HaveTween = false;
                      StopContinuousSound(key);
                    });
}

void SEPlayer::StopAll() {
  // The moved-from records stay in the map until the clear below; erasing inside this loop would
  // invalidate its iterator. One-shots have no record here, so the audio system stops them.
  for (auto& [name, record] : activeContinuousAudioSources_) ReturnToPool(std::move(record));
  activeContinuousAudioSources_.clear();
  Ctx().GetAudio().StopOneShots();
}

void SEPlayer::SetMute(bool mute) {
  isMute_ = mute;
  if (mute) StopAll();
  Ctx().GetAudio().SetEffectsMuted(mute);
}

void SEPlayer::OnUpdate(float) {
  if (activeContinuousAudioSources_.empty()) return;
  const double now = Ctx().GetClock().Time();
  for (auto it = activeContinuousAudioSources_.begin(); it != activeContinuousAudioSources_.end();) {
    // The first test passes over loops, whose end time is -1. A sound due at 102.5 is collected in
    // the first update at or after that time.
    if (it->second.EndTime >= 0 && it->second.EndTime <= now) {
      ReturnToPool(std::move(it->second));
      // erase returns the next entry, so the iterator is advanced by hand only in the other
      // branch.
      it = activeContinuousAudioSources_.erase(it);
    } else {
      ++it;
    }
  }
}

SEPlayer::ContinuousAudioSource SEPlayer::NewContinuousSource() {
  ContinuousAudioSource record;
  record.AudioSource = &GetObject().Add<engine::AudioSource>();
  return record;
}

// The pool grows on demand and never shrinks.
SEPlayer::ContinuousAudioSource SEPlayer::TakeFromPool() {
  if (continuousAudioSourcePool_.empty()) return NewContinuousSource();
  // Taken from the front while ReturnToPool adds at the back, so the source idle the longest is
  // used next.
  ContinuousAudioSource record = std::move(continuousAudioSourcePool_.front());
  continuousAudioSourcePool_.pop_front();
  return record;
}

void SEPlayer::ReturnToPool(ContinuousAudioSource record) {
  // A fade still running would go on changing the volume for whichever sound gets this source
  // next.
  record.fade.Kill();
  record.HaveTween = false;
  record.EndTime = -1;
  if (engine::AudioSource* source = record.AudioSource.Get()) source->Stop();
  continuousAudioSourcePool_.push_back(std::move(record));
}
