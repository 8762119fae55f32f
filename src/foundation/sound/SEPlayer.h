#pragma once
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "engine/core/Handle.h"
#include "engine/time/Tween.h"
#include "foundation/SingletonMono.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Plays every sound effect of the game, by type or by clip name. Short effects are one-shots
// that mix over each other; continuous ones (a heartbeat, a working loop) get a pooled source
// each. The clips are the ones labelled "Sound", loaded once at start-up.
class SEPlayer : public SingletonMono<SEPlayer> {
 public:
  static constexpr const char* kFullTypeName = "Game.Sound.SEPlayer";
  static constexpr const char* kSoundLabel = "Sound";
  static constexpr const char* kAmbientLabel = "Ambient";

  enum class SoundEffectType {
    PlayerFootstep = 0,
    BeHurt = 1,
    Dead = 2,
    MountRun = 3,
    Pop = 4,
    BridgeBreak = 5,
    FallIntoWater = 6,
    Teleportation = 7,
    WoodFragmentation = 8,
    CommonClick = 9,
    ClickError = 10,
    GainCoin = 11,
    CollectGoods = 12,
    SpendResource = 13,
    BuildDone = 14,
    CommonDialogOpen = 15,
    ConstructionUpgrade = 16,
    WeaponUpgrade = 17,
    BattleSucceed = 18,
    BoxOpen = 19,
    ExchangeCoin = 20,
    ChopTree = 21,
    CollectStone = 22,
    RewardTipIsland = 23,
    Invite = 24,
    ArrowImpactFlesh = 25,
    ArrowFlyingPast = 26,
    BowAoeImpact = 27,
    ChangeWorkerHat = 28,
    ChangeWarriorHat = 29,
    ChangeHunterHat = 30,
    CampCloseDoor = 31,
    CampSucceed = 32,
    RewardSpecialItem = 33,
    HeartBeating = 34,
  };
  BOOST_DESCRIBE_NESTED_ENUM(SoundEffectType, PlayerFootstep, BeHurt, Dead, MountRun, Pop, BridgeBreak,
                             FallIntoWater, Teleportation, WoodFragmentation, CommonClick, ClickError,
                             GainCoin, CollectGoods, SpendResource, BuildDone, CommonDialogOpen,
                             ConstructionUpgrade, WeaponUpgrade, BattleSucceed, BoxOpen, ExchangeCoin,
                             ChopTree, CollectStone, RewardTipIsland, Invite, ArrowImpactFlesh,
                             ArrowFlyingPast, BowAoeImpact, ChangeWorkerHat, ChangeWarriorHat,
                             ChangeHunterHat, CampCloseDoor, CampSucceed, RewardSpecialItem, HeartBeating)

  // A source kept for continuous sounds.
  struct ContinuousAudioSource {
    double EndTime = -1;  // game time at which the sound ends; -1 while looping
    engine::Handle<engine::AudioSource> AudioSource;
    bool HaveTween = false;  // a fade-out runs
    engine::Tween fade;
  };
  using ClipDict = std::map<std::string, const engine::AudioClip*, std::less<>>;

  // The clip a type plays: the member's name, but "ExchageCoin" for ExchangeCoin and the
  // footstep for MountRun; empty for a value that names no effect.
  static std::string_view ClipNameOf(SoundEffectType type);
  // The volume the type's clip asks for; 1 before it is loaded.
  float GetVolumeBySoundEffectType(SoundEffectType type) const;

  // Loads every clip labelled "Sound"; the start-up chain calls it once.
  void LoadAudioClip();
  // Loads every clip carrying `lable` into `dict` by its name; nothing for an empty label.
  void LoadAudioClipWithLable(std::string_view lable, ClipDict& dict);
  // Nothing while muted or when the clip is not loaded.
  void PlayOneShot(SoundEffectType soundEffectType);
  void PlayOneShotByName(std::string_view effectName, float volume);
  // At the volume its file suggests.
  void PlayOneShotByName(std::string_view effectName);
  // The loaded clip; null, with a logged error, for a name that is not loaded.
  const engine::AudioClip* GetAudioClip(std::string_view name) const;

  // Playing a name that already plays restarts it on the same source.
  void PlayContinuousSound(SoundEffectType effectType, bool loop);
  void PlayContinuousSound(std::string_view name, float volume, bool loop);
  bool IsPlaying(SoundEffectType effectType) const;
  bool IsPlaying(std::string_view name) const;
  void StopContinuousSound(SoundEffectType effectType);
  void StopContinuousSound(std::string_view name);
  // Fades to silence over `duration` seconds of game time, then stops.
  void FadeOutContinuousSound(std::string_view name, float duration);
  // Plays a source of the caller's own from its start; nothing while muted or without a clip.
  void PlayExternalAudioSource(engine::AudioSource* source);
  void StopAll();
  // Muting stops what this player plays and silences every other effect in the world (never
  // the music); unmuting restarts nothing.
  void SetMute(bool mute);
  bool IsMute() const { return isMute_; }

  void OnCreate() override;
  void OnUpdate(float dt) override;

 private:
  ContinuousAudioSource NewContinuousSource();
  ContinuousAudioSource TakeFromPool();
  void ReturnToPool(ContinuousAudioSource record);

  ClipDict seDict_;
  bool isMute_ = false;
  std::deque<ContinuousAudioSource> continuousAudioSourcePool_;
  std::map<std::string, ContinuousAudioSource, std::less<>> activeContinuousAudioSources_;
};
