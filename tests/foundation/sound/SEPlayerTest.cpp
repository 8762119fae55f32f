/*
 * Checks the effects player by listening to the mix and by counting the audio sources on its
 * object. The fixture launches a SoundRun with music switched off, so measured loudness comes from
 * effects. One-shots are judged by volume, and continuous sounds by whether they play and how many
 * sources they take from the pool.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "foundation/sound/SoundRun.h"
#include "platform/MemoryPreferenceStore.h"

namespace {

using soundtest::SoundRun;
using Type = SEPlayer::SoundEffectType;

// The effects alone: music is switched off.
struct MusicOff : platform::MemoryPreferenceStore {
  // The switch is in the store before SoundRun starts the music, so the first measurement is
  // already free of it.
  MusicOff() { SetInt(SettingManager::Keys::MUSIC_KEY, 0); }
};

class Effects : public ::testing::Test {
 protected:
  SEPlayer& Player() { return *SEPlayer::Instance(); }
  // Counts audio sources whether they are playing or idle, which is how the tests see the pool
  // grow.
  size_t Sources() {
    size_t count = 0;
    for (const auto& component : Player().GetObject().Components())
      if (dynamic_cast<const engine::AudioSource*>(component.get())) ++count;
    return count;
  }

  // The store comes first because run keeps its address and must be destroyed before it.
  MusicOff store;
  SoundRun run{&store};
};

TEST_F(Effects, EveryEffectHasItsClip) {
  // Walks the enum from 0 up to HeartBeating; a type placed after that would need a new upper
  // bound.
  for (int value = 0; value <= static_cast<int>(Type::HeartBeating); ++value) {
    const std::string_view name = SEPlayer::ClipNameOf(static_cast<Type>(value));
    SCOPED_TRACE(std::string(name));
    EXPECT_NE(Player().GetAudioClip(name), nullptr);
  }
  EXPECT_TRUE(Player().GetAudioClip("HeartBeating")->Loops());
  EXPECT_EQ(SEPlayer::ClipNameOf(static_cast<Type>(35)), "");
}

TEST_F(Effects, OneShotsPlayAtTheVolumeOfTheirType) {
  Player().PlayOneShotByName("PlayerFootstep", 1);
  const double full = run.Loudness();
  ASSERT_GT(full, 0.005);
  for (Type type : {Type::PlayerFootstep, Type::MountRun}) {
    // Stopping the previous sound keeps its tail out of the measurement. Loudness scales with
    // volume, so half the volume gives half the reference taken at volume 1.
    Player().StopAll();
    Player().PlayOneShot(type);
    EXPECT_NEAR(run.Loudness(), 0.5 * full, 1e-4);
  }
  Player().StopAll();
  Player().PlayOneShot(static_cast<Type>(35));
  Player().PlayOneShotByName("NoSuchClip", 1);
  EXPECT_EQ(run.Loudness(), 0);
}

TEST_F(Effects, MutingStopsWhatPlaysAndUnmutingRestartsNothing) {
  Player().PlayContinuousSound(Type::HeartBeating, true);
  Player().PlayOneShot(Type::BoxOpen);
  ASSERT_GT(run.Loudness(), 0.005);
  Player().SetMute(true);
  EXPECT_FALSE(Player().IsPlaying(Type::HeartBeating));
  EXPECT_EQ(run.Loudness(), 0);
  Player().PlayOneShot(Type::BoxOpen);
  Player().PlayContinuousSound(Type::HeartBeating, true);
  EXPECT_EQ(run.Loudness(), 0);
  // Neither the sounds playing before the mute nor those asked for during it may come back.
  Player().SetMute(false);
  EXPECT_FALSE(Player().IsPlaying(Type::HeartBeating));
  EXPECT_EQ(run.Loudness(), 0);
}

TEST_F(Effects, AnOutsideSourcePlaysFromItsStartUnlessMuted) {
  engine::AudioSource& source = run.Ctx().GetWorld().Create("crate").Add<engine::AudioSource>();
  Player().PlayExternalAudioSource(&source);  // no clip yet
  EXPECT_FALSE(source.IsPlaying());
  source.SetClip("BuildDone");
  Player().SetMute(true);
  Player().PlayExternalAudioSource(&source);
  EXPECT_FALSE(source.IsPlaying());
  Player().SetMute(false);
  Player().PlayExternalAudioSource(&source);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_GT(run.Loudness(), 0.005);
  Player().PlayExternalAudioSource(nullptr);
}

TEST_F(Effects, ContinuousSoundsTakeSourcesFromAPoolThatOnlyGrows) {
  EXPECT_EQ(Sources(), 2u);
  for (const char* name : {"HeartBeating", "Invite", "BuildDone"})
    Player().PlayContinuousSound(name, 1, true);
  // Three sounds at once need three sources, one more than at the start. Stopping them below frees
  // the sources without removing them.
  EXPECT_EQ(Sources(), 3u);
  for (const char* name : {"HeartBeating", "Invite", "BuildDone"}) {
    EXPECT_TRUE(Player().IsPlaying(name));
    Player().StopContinuousSound(name);
    EXPECT_FALSE(Player().IsPlaying(name));
  }
  Player().PlayContinuousSound(Type::HeartBeating, true);
  run.Seconds(0.3);
  Player().PlayContinuousSound(Type::HeartBeating, true);  // restarted on its own source
  EXPECT_TRUE(Player().IsPlaying(Type::HeartBeating));
  for (const char* name : {"Invite", "BuildDone"}) Player().PlayContinuousSound(name, 1, true);
  // Had the restarted heartbeat taken a second source, these three sounds would need four.
  EXPECT_EQ(Sources(), 3u);
}

TEST_F(Effects, ASoundThatDoesNotLoopGivesItsSourceBackWhenItEnds) {
  const double length = Player().GetAudioClip("BuildDone")->Length();
  Player().PlayContinuousSound("BuildDone", 1, false);
  // Checked 0.05 seconds before the end of the clip and again 0.05 seconds after it.
  run.Seconds(length - 0.05);
  EXPECT_TRUE(Player().IsPlaying("BuildDone"));
  run.Seconds(0.1);
  EXPECT_FALSE(Player().IsPlaying("BuildDone"));
  for (const char* name : {"HeartBeating", "Invite", "ChopTree"}) Player().PlayContinuousSound(name, 1, true);
  // Three new sounds fit into three sources, so BuildDone no longer holds one.
  EXPECT_EQ(Sources(), 3u);
}

}  // namespace
