/*
 * Checks the switches for effects, music and vibration by their consequences: what is heard,
 * whether music plays and which buzzes reach the motor. The sound tests launch a SoundRun on a
 * store, flip switches or the temporary silence, and measure the mix. The vibration test needs no
 * SoundRun; it uses a recording motor and a clock moved in millisecond frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/time/Clock.h"
#include "foundation/sound/SoundRun.h"
#include "foundation/vibration/VibrateHelper.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/TempFolder.h"
#include "platform/Vibrator.h"

namespace {

using soundtest::SoundRun;

bool MusicPlays() {
  return SoundPresenter::Instance()->MainBGMAudioSource()->IsPlaying();
}

// What the player hears of a click, with no music playing.
double ClickLoudness(SoundRun& run) {
  // Music is stopped first so that the click alone is measured. It stays stopped afterwards, so a
  // check that music plays has to come before this call.
  SoundPresenter::Instance()->StopBGM();
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CommonClick);
  return run.Loudness();
}

TEST(Settings, ANewPlayerHasEverythingOn) {
  platform::MemoryPreferenceStore store;
  SoundRun run(&store);
  EXPECT_TRUE(SettingManager::IsSoundEffectOpen());
  EXPECT_TRUE(SettingManager::IsMusicOpen());
  EXPECT_TRUE(SettingManager::IsVibrationOpen());
  EXPECT_TRUE(SettingManager::IsCurrentVibrationAvailable());
  EXPECT_TRUE(MusicPlays());
  EXPECT_GT(ClickLoudness(run), 0.005);
}

TEST(Settings, SwitchesTurnedOffStayOffAfterARelaunch) {
  TempFolder folder;
  {
    // Store and run live in this block, run being destroyed first, so the database is closed
    // before the second launch opens the same file.
    platform::SqlitePreferenceStore store(folder / "preferences.db");
    SoundRun run(&store);
    int closed = 0;
    const engine::Subscription counting = SettingManager::OnSoundEffectClose().Subscribe([&] { ++closed; });
    SettingManager::SwitchSoundEffect();
    EXPECT_GT(run.Loudness(), 0.005);  // the music plays on
    SettingManager::SwitchMusic();
    SettingManager::SwitchVibration();
    // Three switches were turned off, but the event belongs to the effects and fires once.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(MusicPlays());
    EXPECT_EQ(ClickLoudness(run), 0);
    run.Frames(1);
    run.Ctx().Quit();
  }
  platform::SqlitePreferenceStore store(folder / "preferences.db");
  // The fallback is -1, so reading 0 proves that the switch was really written.
  EXPECT_EQ(store.GetInt(SettingManager::Keys::MUSIC_KEY, -1), 0);
  SoundRun run(&store);
  EXPECT_FALSE(SettingManager::IsMusicOpen());
  EXPECT_FALSE(SettingManager::IsSoundEffectOpen());
  EXPECT_FALSE(SettingManager::IsCurrentVibrationAvailable());
  EXPECT_FALSE(MusicPlays());
  EXPECT_EQ(ClickLoudness(run), 0);

  SettingManager::SwitchMusic();
  SettingManager::SwitchSoundEffect();
  EXPECT_TRUE(MusicPlays());
  EXPECT_GT(ClickLoudness(run), 0.005);
}

TEST(Settings, ASwitchDuringAVideoWinsOverItsSilence) {
  platform::MemoryPreferenceStore store;
  SoundRun run(&store);
  // Silences effects, music and vibration together, or lifts the silence. The player's own
  // switches are separate from it.
  auto silence = [](bool on) {
    SettingManager::NeedTempChangeSoundEffectNeedSilence(on);
    SettingManager::NeedTempChangeBgmNeedSilence(on);
    SettingManager::NeedTempChangeVibrationNeedSilence(on);
  };
  silence(true);
  EXPECT_FALSE(SettingManager::IsSoundEffectOpen());
  EXPECT_FALSE(SettingManager::IsCurrentVibrationAvailable());
  EXPECT_FALSE(MusicPlays());
  EXPECT_EQ(ClickLoudness(run), 0);

  SettingManager::SwitchSoundEffect();  // off: it was on, only silenced
  SettingManager::SwitchMusic();
  silence(false);
  EXPECT_FALSE(SettingManager::IsSoundEffectOpen());
  EXPECT_EQ(ClickLoudness(run), 0);
  EXPECT_FALSE(MusicPlays());
  // Vibration was silenced but not switched, so it comes back with the end of the silence.
  EXPECT_TRUE(SettingManager::IsCurrentVibrationAvailable());

  silence(true);
  silence(false);  // the video's end restarts nothing that is switched off
  EXPECT_FALSE(MusicPlays());
  SettingManager::SwitchSoundEffect();
  EXPECT_GT(ClickLoudness(run), 0.005);
}

struct Buzz {
  int64_t milliseconds;
  int amplitude;
};

// Stands in for the motor and notes each buzz. Its default amplitude is 180, so the 255 expected
// below can't have come from the default.
class RecordingVibrator : public platform::Vibrator {
 public:
  bool HasVibrator() const override { return present; }
  bool HasAmplitudeControl() const override { return true; }
  int DefaultAmplitude() const override { return 180; }
  void Vibrate(int64_t milliseconds, int amplitude) override { buzzes.push_back({milliseconds, amplitude}); }
  void Cancel() override {}

  bool present = true;
  std::vector<Buzz> buzzes;
};

TEST(Vibration, FeedbackIsOneShortBuzzAtMostEveryTenthOfASecond) {
  RecordingVibrator vibrator;
  platform::MemoryPreferenceStore store;
  platform::Platform device;
  device.preferences = &store;
  device.vibrator = &vibrator;
  engine::Context ctx(device, {.audio = false});
  // Moves to an absolute time, not by a duration. The small tolerance keeps a clock that is a
  // rounding error short of the mark from costing one more frame.
  auto at = [&](double milliseconds) {
    while (ctx.GetClock().Time() * 1000 < milliseconds - 1e-6) ctx.Frame(0.001f);
  };

  VibrateHelper::WeakVibrate();
  at(50);
  VibrateHelper::WeakVibrate();  // too soon after the first
  at(100);
  // The tenth of a second counts from the last buzz let through, at 0. Had the refused call at 50
  // restarted it, this one would be refused too.
  VibrateHelper::Vibrate();
  ASSERT_EQ(vibrator.buzzes.size(), 2u);
  EXPECT_EQ(vibrator.buzzes[0].milliseconds, 20);
  EXPECT_EQ(vibrator.buzzes[0].amplitude, 255);

  SettingManager::SwitchVibration();
  at(300);
  VibrateHelper::Vibrate();
  VibrateHelper::WeakVibrate();
  EXPECT_EQ(vibrator.buzzes.size(), 2u);

  // Without a motor the limit still counts what it let through.
  SettingManager::SwitchVibration();
  vibrator.present = false;
  // Let through at 300 without a buzz, so the call at 350 is refused and the one at 400 makes the
  // third buzz.
  VibrateHelper::Vibrate();
  vibrator.present = true;
  at(350);
  VibrateHelper::Vibrate();
  at(400);
  VibrateHelper::Vibrate();
  EXPECT_EQ(vibrator.buzzes.size(), 3u);
}

}  // namespace
