#pragma once
#include "engine/core/Signal.h"

// The player's three switches (sound effects, music, vibration), stored so they outlive the
// run, and a temporary silence for each that other parts of the game set for a while (a
// rewarded video silences everything) without touching the stored switches.
class SettingManager {
 public:
  struct Keys {
    static constexpr const char* SOUND_EFFECT_KEY = "QK.VW.SM.SEK";
    static constexpr const char* MUSIC_KEY = "QK.VW.SM.MK";
    static constexpr const char* VIBRATION_KEY = "QK.VW.SM.VK";
  };

  // On when not silenced for now and switched on; a new player has everything on.
  static bool IsSoundEffectOpen();
  static bool IsMusicOpen();
  static bool IsVibrationOpen();
  // As IsVibrationOpen, from a copy of the switch kept in memory (feedback asks often).
  static bool IsCurrentVibrationAvailable();

  // The settings dialog's switches. Each ends its channel's temporary silence first.
  static void SwitchSoundEffect();
  static void SwitchMusic();
  static void SwitchVibration();

  static void NeedTempChangeSoundEffectNeedSilence(bool needSilence);
  static void NeedTempChangeBgmNeedSilence(bool needSilence);
  static void NeedTempChangeVibrationNeedSilence(bool needSilence);

  // Raised whenever sound effects go off or on, by the switch or a silence.
  static engine::Signal<>& OnSoundEffectClose();
  static engine::Signal<>& OnSoundEffectOpen();
};
