/*
 * Checks playback from sources, one-shots and continuous handles down to the mixed samples. The
 * first test runs on whatever device the machine has and steps frames. The others switch audio off
 * in the options, and where they judge loudness they pull samples with Render and compare them by
 * Rms. All voices of a Context share one mix, so a test stops or restarts sounds before it
 * measures the next one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace {

using engine::AudioSource;
using engine::AudioSystem;
using engine::Context;

// Root mean square over all samples, both channels together: {0.5, -0.5} sums to 0.5, halves to
// 0.25 and gives 0.5. Dividing by at least 1 makes an empty mix read as 0 and not as 0/0.
double Rms(const std::vector<float>& mix) {
  double sum = 0;
  for (float s : mix) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(std::max<size_t>(1, mix.size())));
}

// Runs whole frames of 1/60 s until the span is covered, so it rounds up: 0.04 s takes three
// frames, starting at 0, 0.017 and 0.033.
void RunSeconds(Context& ctx, double seconds) {
  for (double t = 0; t < seconds; t += 1 / 60.0) ctx.Frame(1 / 60.f);
}

TEST(AudioSystem, SourcesWithoutADevicePlayEndAndReportOnRealTime) {
  Context ctx({}, {});  // this machine may have no sound device: the same rules hold either way
  AudioSource& source = ctx.GetWorld().Create("speaker").Add<AudioSource>();
  source.clip = "Pop";
  // The length is known before anything plays; the later spans are built from it.
  const double length = source.ClipLength();
  EXPECT_GT(length, 0.03);
  EXPECT_LT(length, 0.5);
  EXPECT_FALSE(source.IsPlaying());

  ctx.GetClock().SetScale(0);  // a paused game still hears its clicks end
  source.Play();
  // Without a device the source must be playing now. With one, either answer passes.
  EXPECT_TRUE(source.IsPlaying() || !ctx.GetAudio().IsSilent());
  // The rest counts on frames moving the playback on, which holds only when the system is silent.
  if (!ctx.GetAudio().IsSilent()) GTEST_SKIP() << "a real device plays at its own pace";
  RunSeconds(ctx, length + 0.1);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  // Three lengths are well past the point where a source that does not loop would have ended.
  RunSeconds(ctx, 3 * length);
  EXPECT_TRUE(source.IsPlaying());
  ctx.Pause();  // the background holds every sound where it was
  const double backgroundAt = source.Time();
  RunSeconds(ctx, 0.2);
  EXPECT_DOUBLE_EQ(source.Time(), backgroundAt);
  ctx.Resume();
  // This pauses the one source, not the whole Context, and here IsPlaying turns false as well.
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  const double pausedAt = source.Time();
  RunSeconds(ctx, 0.2);
  EXPECT_DOUBLE_EQ(source.Time(), pausedAt);
  source.Resume();
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  // Turning the object off ends playback without a call to Stop.
  source.GetObject().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSystem, OneShotsOverlapAndMixAtTheirOwnVolumes) {
  Context ctx({}, {.audio = false});
  AudioSystem& audio = ctx.GetAudio();
  const engine::AudioClip& pop = audio.Clip("Pop");
  const engine::AudioClip& click = audio.Clip("CommonClick");
  // The same count for all three renders, so the mixes can be compared sample by sample.
  const size_t frames = 4410;
  audio.PlayOneShot(pop, 1.0f);
  const auto popAlone = audio.Render(frames);
  // Clears what is left of the pop, which would otherwise sound in the click's reference render.
  audio.StopAll();
  audio.PlayOneShot(click, 0.5f);
  const auto clickAlone = audio.Render(frames);
  audio.StopAll();
  audio.PlayOneShot(pop, 1.0f);
  audio.PlayOneShot(click, 0.5f);
  const auto both = audio.Render(frames);

  // Two silent references would make the comparison below pass without proving anything.
  ASSERT_GT(Rms(popAlone), 0.01);
  ASSERT_GT(Rms(clickAlone), 0.01);
  // Mixing is plain addition, so taking both references away from the joint mix must leave almost
  // nothing at any sample.
  double worst = 0;
  for (size_t i = 0; i < both.size(); ++i)
    worst = std::max(worst, static_cast<double>(std::fabs(both[i] - popAlone[i] - clickAlone[i])));
  EXPECT_LT(worst, 1e-4);

  audio.StopAll();
  audio.PlayOneShot(pop, 0.25f);
  // Volume scales the samples in proportion: a quarter of the volume gives a quarter of the Rms.
  EXPECT_NEAR(Rms(audio.Render(frames)), 0.25 * Rms(popAlone), 1e-4);
}

TEST(AudioSystem, PlacedSourcesFadeLinearlyToTheirMaxDistance) {
  Context ctx({}, {.audio = false});
  ctx.GetWorld().Create("ears").Add<engine::AudioListener>();
  engine::Object& speaker = ctx.GetWorld().Create("speaker");
  AudioSource& source = speaker.Add<AudioSource>();
  source.clip = "HeartBeating";
  source.loop = true;
  source.spatialBlend = 1;
  source.maxDistance = 20;
  // Moves the speaker and starts the clip afresh, so every reading covers the same stretch of
  // sound under the settings the source has at that call.
  auto loudnessAt = [&](float metres) {
    speaker.SetPosition({0, 0, metres});
    source.Play();
    return Rms(ctx.GetAudio().Render(22050));
  };
  // Half a metre lies within the first metre, where the fade has not begun, so this is the full
  // loudness the later readings are divided by.
  const double near = loudnessAt(0.5f);
  ASSERT_GT(near, 0.01);
  // The fade runs in a straight line from 1 m to maxDistance: at 10 m of 20 that is 1 - 9/19,
  // about 0.53.
  EXPECT_NEAR(loudnessAt(10) / near, 1 - (10.0 - 1) / (20 - 1), 0.02);
  EXPECT_LT(loudnessAt(25), 1e-6);
  source.maxDistance = 50;
  // The same 25 m that was silent now lies about halfway along the longer fade: 1 - 24/49, about
  // 0.51.
  EXPECT_NEAR(loudnessAt(25) / near, 1 - (25.0 - 1) / (50 - 1), 0.02);
  source.spatialBlend = 0;
  // With no spatial blend, distance no longer counts and the full loudness returns.
  EXPECT_NEAR(loudnessAt(25) / near, 1, 0.02);

  // Our +x is the listener's right, whichever way OpenAL counts.
  source.spatialBlend = 1;
  speaker.SetPosition({5, 0, 0});
  source.Play();
  const auto mix = ctx.GetAudio().Render(22050);
  double left = 0, right = 0;
  // The mix is interleaved stereo, left sample first, so each step of two is one frame.
  for (size_t i = 0; i < mix.size(); i += 2) {
    left += mix[i] * mix[i];
    right += mix[i + 1] * mix[i + 1];
  }
  // These are sums of squares, so a factor of 4 means the right side has more than twice the
  // amplitude.
  EXPECT_GT(right, 4 * left);
}

TEST(AudioSystem, MutesStopAllAndContinuousHandles) {
  Context ctx({}, {.audio = false});
  AudioSystem& audio = ctx.GetAudio();
  const engine::AudioClip& beat = audio.Clip("HeartBeating");
  EXPECT_TRUE(beat.Loops());
  {
    engine::SoundHandle heart = audio.PlayContinuous(beat);
    EXPECT_GT(Rms(audio.Render(22050)), 0.01);
    audio.SetEffectsMuted(true);
    // Exactly zero, not just quiet: a muted sound adds nothing to the mix.
    EXPECT_EQ(Rms(audio.Render(22050)), 0);
    // Muting silences the sound but does not end it.
    EXPECT_TRUE(heart.IsPlaying());
    // Unmuted first, so that the silence measured after Stop comes from Stop and not from the
    // mute.
    audio.SetEffectsMuted(false);
    heart.Stop();
    EXPECT_FALSE(heart.IsPlaying());
    EXPECT_EQ(Rms(audio.Render(4410)), 0);

    heart = audio.PlayContinuous(beat);
    AudioSource& music = ctx.GetWorld().Create("music").Add<AudioSource>();
    music.clip = "Pop";
    music.loop = true;
    music.Play();
    // Reaches sounds started through a handle and through a source alike.
    audio.StopAll();
    EXPECT_FALSE(heart.IsPlaying());
    EXPECT_FALSE(music.IsPlaying());
    // Started again so that a sound is still running when the handle leaves the block.
    heart = audio.PlayContinuous(beat);
  }
  EXPECT_EQ(Rms(audio.Render(4410)), 0);  // the handle went, and its sound with it

  // Music and effects are muted apart.
  const engine::AudioClip& forest = audio.Clip("Forest");
  EXPECT_TRUE(forest.IsMusic());
  engine::SoundHandle music = audio.PlayContinuous(forest, 1.0f);
  audio.SetMusicMuted(true);
  EXPECT_EQ(Rms(audio.Render(4410)), 0);
  engine::SoundHandle heart = audio.PlayContinuous(beat);
  EXPECT_GT(Rms(audio.Render(22050)), 0.01);
  // Leaves the music as the only sound, so what is heard below can come from nothing else.
  heart.Stop();
  audio.SetMusicMuted(false);
  audio.SetEffectsMuted(true);
  EXPECT_GT(Rms(audio.Render(22050)), 0.01);
}

TEST(AudioSystem, ContentBuildsListenersAndSourcesThatPlayOnEnable) {
  Context ctx({}, {.audio = false});
  const auto node = engine::Json::parse(R"({"name": "Camp", "components": [{"type": "AudioListener"},
      {"type": "AudioSource", "clip": "HeartBeating", "loop": true, "volume": 0.5, "spatialBlend": 1,
       "maxDistance": 50, "playOnEnable": true}]})");
  engine::Object& camp =
      engine::ObjectBuilder(ctx.GetAssets(), ctx.GetWorld()).Build(node, "test.json", nullptr, nullptr);
  ASSERT_NE(camp.Get<engine::AudioListener>(), nullptr);
  AudioSource* source = camp.Get<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->maxDistance, 50);
  // The test never calls Play: playOnEnable started the source during Build.
  EXPECT_TRUE(source->IsPlaying());
  // Listener and source sit on the same object, at distance zero, so full spatial blend takes
  // nothing away.
  EXPECT_GT(Rms(ctx.GetAudio().Render(22050)), 0.01);
}

TEST(AudioSystem, EverySoundEffectLoadsByLabelWithTheVolumeItSuggests) {
  const std::map<std::string, float> expected = {{"PlayerFootstep", 0.5f},
                                                 {"BeHurt", 1},
                                                 {"Dead", 1},
                                                 {"Pop", 0.3f},
                                                 {"BridgeBreak", 1},
                                                 {"FallIntoWater", 1},
                                                 {"Teleportation", 1},
                                                 {"WoodFragmentation", 0.2f},
                                                 {"CommonClick", 1},
                                                 {"ClickError", 1},
                                                 {"GainCoin", 1},
                                                 {"Collect", 0.3f},
                                                 {"SpendResource", 0.4f},
                                                 {"BuildDone", 1},
                                                 {"CommonDialogOpen", 1},
                                                 {"ConstructionUpgrade", 1},
                                                 {"WeaponUpgrade", 1},
                                                 {"BattleSucceed", 1},
                                                 {"BoxOpen", 1},
                                                 {"ExchageCoin", 1},
                                                 {"ChopTree", 1},
                                                 {"CollectStone", 1},
                                                 {"RewardTipIsland", 1},
                                                 {"Invite", 1},
                                                 {"ArrowImpactFlesh", 1},
                                                 {"ArrowFlyingPast", 1},
                                                 {"BowAOEImpact", 1},
                                                 {"ChangeWorkerHat", 1},
                                                 {"ChangeWarriorHat", 1},
                                                 {"ChangeHunterHat", 1},
                                                 {"CampCloseDoor", 1},
                                                 {"CampSucceed", 1},
                                                 {"RewardSpecialItem", 0.5f},
                                                 {"HeartBeating", 0.5f}};
  Context ctx({}, {.audio = false});
  std::map<std::string, float> found;
  for (const engine::AudioClip* clip : ctx.GetAudio().ClipsWithLabel("Sound")) {
    found[clip->Key()] = clip->Volume();
    EXPECT_FALSE(clip->IsMusic()) << clip->Key();
    // HeartBeating is the one effect that may loop.
    EXPECT_EQ(clip->Loops(), clip->Key() == "HeartBeating") << clip->Key();
  }
  // Segment and creature sounds come and go with the content; these are the effects by type.
  for (const auto& [key, volume] : expected) {
    // Stops here on a missing key, because found[key] below would quietly insert it with volume 0.
    ASSERT_TRUE(found.count(key)) << key;
    EXPECT_EQ(found[key], volume) << key;
  }
}

}  // namespace
