#pragma once
#include "engine/core/Handle.h"
#include "engine/time/TweenSequence.h"
#include "foundation/SingletonMono.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The background music: the fight piece "CampBGM" through the prologue, in camps, arenas and
// tower fights, and the island piece "Forest" elsewhere, cross-faded over 2 s of real time
// whenever the player's situation changes. On the island it also keeps a heartbeat going while
// an enemy targets the player.
class SoundPresenter : public SingletonMono<SoundPresenter> {
 public:
  static constexpr const char* kFullTypeName = "Game.Sound.SoundPresenter";
  // Each half of a cross-fade, in real seconds.
  static constexpr float kFadeSeconds = 1;

  // Loads the two pieces; the start-up chain calls it.
  void Init();
  // Chooses the piece for the player's situation, without playing it.
  void RefreshCurrentBGM();
  // Plays the chosen piece from its start, while music is on.
  void PlayBGM();
  // Fades out, switches to the piece chosen by then, and fades back in; nothing when that
  // piece already plays or music is off.
  void ChangeBGM();
  void AutoChangeBGM();
  void StopBGM();
  engine::AudioSource* MainBGMAudioSource() const;
  // The piece chosen last; null before the first choice or when it could not load.
  const engine::AudioClip* CurrentBGM() const { return currentBGM_; }
  // Tells the frame-rate statistics what kind of play this is.
  void RefreshGamingStatus();

  void OnCreate() override;
  void OnStart() override;

 private:
  void SwitchToChosenClip();

  engine::Handle<engine::AudioSource> audioSource_;
  const engine::AudioClip* campFightingBGM_ = nullptr;
  const engine::AudioClip* forestBGM_ = nullptr;
  const engine::AudioClip* currentBGM_ = nullptr;
  engine::TweenSequence seq_;
};
