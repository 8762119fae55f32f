/*
 * Checks which piece of music plays and how one gives way to another. Tests launch a SoundRun,
 * move the player in and out of areas, let frames pass and read the clip, volume and position of
 * the main music source. A change of piece takes about a second of fading out, then about a second
 * of fading in, and the waits are chosen around that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/sound/SoundRun.h"
#include "platform/MemoryPreferenceStore.h"

namespace {

using soundtest::SoundRun;

constexpr const char* kCamp = "Camp_1_1";

struct Step {
  bool enterCamp;  // else leave it
  double thenWait;
};

struct FadeCase {
  const char* name;
  bool startInCamp;
  std::vector<Step> steps;
  const char* endsOn;
};

class Music : public ::testing::Test {
 protected:
  engine::AudioSource& Source() { return *SoundPresenter::Instance()->MainBGMAudioSource(); }
  // Outlives the runs, which are local to the test bodies and hold its address.
  platform::MemoryPreferenceStore store;
};

TEST_F(Music, TheSituationChoosesThePieceOnTheFirstFrame) {
  {
    SoundRun prologue(&store, false);
    EXPECT_EQ(Source().clip, "CampBGM");  // even on the open island
    EXPECT_TRUE(Source().IsPlaying());
  }
  SoundRun island(&store, true);
  EXPECT_EQ(Source().clip, "Forest");
  EXPECT_TRUE(Source().IsPlaying());
  // The first piece starts at full volume, with no fade in.
  EXPECT_EQ(Source().volume, 1);
}

TEST_F(Music, ACrossFadeEndsOnThePieceOfWhereThePlayerIs) {
  // Waits of 0.3 and 0.5 seconds put the next move inside the fade-out. The last step waits 0,
  // since a common settling time follows.
  const std::vector<FadeCase> cases = {
      {"enter a camp", false, {{true, 0}}, "CampBGM"},
      {"leave a camp", true, {{false, 0}}, "Forest"},
      {"enter and leave within a second", false, {{true, 0.5}, {false, 0}}, "Forest"},
      {"leave and come back within a second", true, {{false, 0.5}, {true, 0}}, "CampBGM"},
      {"in, out and in again", false, {{true, 0.3}, {false, 0.3}, {true, 0}}, "CampBGM"},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SoundRun run(&store);
    if (c.startInCamp) {
      run.Player().EnterArea(kCamp);
      // Lets the fade into the camp finish, so that the steps start from settled music.
      run.Seconds(2.5);
    }
    for (const Step& step : c.steps) {
      if (step.enterCamp)
        run.Player().EnterArea(kCamp);
      else
        run.Player().ExitArea(kCamp);
      run.Seconds(step.thenWait);
    }
    run.Seconds(2.5);
    EXPECT_EQ(Source().clip, c.endsOn);
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_FLOAT_EQ(Source().volume, 1);
  }
}

TEST_F(Music, TheFadeGoesOutThenTheNewPieceStartsFromItsBeginningAndComesIn) {
  SoundRun run(&store);
  run.Player().EnterArea(kCamp);
  run.Seconds(0.5);
  EXPECT_EQ(Source().clip, "Forest");
  EXPECT_GT(Source().volume, 0.05f);
  EXPECT_LT(Source().volume, 0.95f);
  // Now 1.1 seconds in: the new piece has just begun and is still quiet.
  run.Seconds(0.6);
  EXPECT_EQ(Source().clip, "CampBGM");
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_LT(Source().Time(), 0.2);
  EXPECT_LT(Source().volume, 0.5f);

  // A second area that is no camp asks for the same piece: no restart, no fade.
  run.Seconds(1);
  const double playedFor = Source().Time();
  run.Player().EnterArea("Tower_1");
  run.Seconds(0.5);
  EXPECT_EQ(Source().clip, "CampBGM");
  // About 1.1 seconds had been played, so 1.6 are expected; a restart would show about 0.5.
  EXPECT_NEAR(Source().Time(), playedFor + 0.5, 0.05);
  EXPECT_FLOAT_EQ(Source().volume, 1);
}

TEST_F(Music, MusicTurnedOffDuringTheFadeOutStaysOff) {
  struct Silencer {
    const char* name;
    std::function<void()> off;
    std::function<void()> on;
  };
  // The switch toggles, so the same call serves for off and on.
  const std::vector<Silencer> silencers = {
      {"the switch", [] { SettingManager::SwitchMusic(); }, [] { SettingManager::SwitchMusic(); }},
      {"a video", [] { SettingManager::NeedTempChangeBgmNeedSilence(true); },
       [] { SettingManager::NeedTempChangeBgmNeedSilence(false); }},
  };
  for (const Silencer& silencer : silencers) {
    SCOPED_TRACE(silencer.name);
    platform::MemoryPreferenceStore fresh;
    SoundRun run(&fresh);
    run.Player().EnterArea(kCamp);
    run.Seconds(0.5);
    silencer.off();
    EXPECT_FALSE(Source().IsPlaying());
    // Long enough for the interrupted fade to have ended; its second half must not start the new
    // piece.
    run.Seconds(2);
    EXPECT_FALSE(Source().IsPlaying());
    EXPECT_FLOAT_EQ(Source().volume, 1);
    silencer.on();
    // The camp's piece plays at once, not the Forest that was fading out when the music went off.
    EXPECT_EQ(Source().clip, "CampBGM");
    EXPECT_TRUE(Source().IsPlaying());
  }
}

}  // namespace
