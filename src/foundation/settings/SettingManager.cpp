/*
 * Decides whether sound effects, music and vibration are on by combining a switch stored in
 * PlayerPrefs with a silence flag held in memory. The flags, a copy of the vibration switch and
 * the two signals share one SettingState in the current engine context. For sound and music, a
 * change of switch or flag is passed on at once to SEPlayer or SoundPresenter; vibration has
 * nothing to stop, so its change shows at the next query.
 */
#include "foundation/settings/SettingManager.h"

#include "engine/Context.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/sound/SoundPresenter.h"

namespace {

struct SettingState {
  bool isTmpSoundEffectNeedSilence = false;
  bool isTmpMusicNeedSilence = false;
  bool isTmpVibrationNeedSilence = false;
  int isCurrentVibrationAvailable = -1;  // -1 not read yet, else the stored switch
  engine::Signal<> onSoundEffectClose;
  engine::Signal<> onSoundEffectOpen;
};

SettingState& State() {
  return engine::Context::Current().Single<SettingState>();
}

bool IsStoredOn(const char* key) {
  // A key never stored reads as 1, hence on; a stored value other than 1 is off.
  return PlayerPrefs::GetInt(key, 1) == 1;
}

void OpenSoundEffect() {
  // Unmuted before the signal, since SEPlayer drops effects asked for while it is muted.
  SEPlayer::Instance()->SetMute(false);
  State().onSoundEffectOpen.Raise();
}

void CloseSoundEffect() {
  SEPlayer::Instance()->SetMute(true);
  State().onSoundEffectClose.Raise();
}

}  // namespace

bool SettingManager::IsSoundEffectOpen() {
  return !State().isTmpSoundEffectNeedSilence && IsStoredOn(Keys::SOUND_EFFECT_KEY);
}

bool SettingManager::IsMusicOpen() {
  return !State().isTmpMusicNeedSilence && IsStoredOn(Keys::MUSIC_KEY);
}

bool SettingManager::IsVibrationOpen() {
  return !State().isTmpVibrationNeedSilence && IsStoredOn(Keys::VIBRATION_KEY);
}

bool SettingManager::IsCurrentVibrationAvailable() {
  SettingState& state = State();
  // Read from PlayerPrefs once; from then on SwitchVibration keeps the copy in step. The silence
  // flag is not part of the copy and is tested on each call.
  if (state.isCurrentVibrationAvailable < 0)
    state.isCurrentVibrationAvailable = IsStoredOn(Keys::VIBRATION_KEY) ? 1 : 0;
  return !state.isTmpVibrationNeedSilence && state.isCurrentVibrationAvailable == 1;
}

void SettingManager::SwitchSoundEffect() {
  // With the flag cleared, IsSoundEffectOpen reports the stored switch alone. If the switch is on
  // but silenced, this call therefore stores 0 and leaves the sound off.
  State().isTmpSoundEffectNeedSilence = false;
  if (IsSoundEffectOpen()) {
    PlayerPrefs::SetInt(Keys::SOUND_EFFECT_KEY, 0);
    CloseSoundEffect();
  } else {
    PlayerPrefs::SetInt(Keys::SOUND_EFFECT_KEY, 1);
    OpenSoundEffect();
  }
}

void SettingManager::SwitchMusic() {
  State().isTmpMusicNeedSilence = false;
  if (IsMusicOpen()) {
    PlayerPrefs::SetInt(Keys::MUSIC_KEY, 0);
    SoundPresenter::Instance()->StopBGM();
  } else {
    // Stored before PlayBGM, which asks IsMusicOpen and would return without playing while the key
    // still reads 0.
    PlayerPrefs::SetInt(Keys::MUSIC_KEY, 1);
    SoundPresenter::Instance()->PlayBGM();
  }
}

void SettingManager::SwitchVibration() {
  SettingState& state = State();
  state.isTmpVibrationNeedSilence = false;
  const int value = IsStoredOn(Keys::VIBRATION_KEY) ? 0 : 1;
  PlayerPrefs::SetInt(Keys::VIBRATION_KEY, value);
  state.isCurrentVibrationAvailable = value;
}

void SettingManager::NeedTempChangeSoundEffectNeedSilence(bool needSilence) {
  State().isTmpSoundEffectNeedSilence = needSilence;
  // Ending a silence opens the sound only if the stored switch is on. Otherwise the close branch
  // runs again, so listeners can get a close signal while effects are already off.
  if (!needSilence && IsSoundEffectOpen())
    OpenSoundEffect();
  else
    CloseSoundEffect();
}

void SettingManager::NeedTempChangeBgmNeedSilence(bool needSilence) {
  // Set first because both IsMusicOpen below and PlayBGM read this flag.
  State().isTmpMusicNeedSilence = needSilence;
  if (!needSilence && IsMusicOpen())
    SoundPresenter::Instance()->PlayBGM();
  else
    SoundPresenter::Instance()->StopBGM();
}

void SettingManager::NeedTempChangeVibrationNeedSilence(bool needSilence) {
  State().isTmpVibrationNeedSilence = needSilence;
}

engine::Signal<>& SettingManager::OnSoundEffectClose() {
  return State().onSoundEffectClose;
}

engine::Signal<>& SettingManager::OnSoundEffectOpen() {
  return State().onSoundEffectOpen;
}
