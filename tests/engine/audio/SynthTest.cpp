/*
 * Checks the way from a JSON recipe to samples: ReadSoundFile turns the JSON into a SoundFile and
 * RenderSound turns that into interleaved samples. Every clip under "sounds" is rendered in full
 * and measured for level and, if it loops, for how well its end meets its start. Note names,
 * pattern text and broken recipes are tested apart on small inputs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/audio/SynthNote.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/audio/SynthRenderer.h"

namespace {

using engine::Json;

struct Measure {
  double peak = 0;
  double join = 0;     // jump from the last frame to the first
  double rmsStep = 0;  // typical jump between neighbouring frames
};

// Puts samples on a scale where 32768 is 1. Needs at least one frame, since the join reads the
// first and the last.
Measure MeasureOf(const engine::RenderedSound& sound) {
  Measure m;
  const size_t c = static_cast<size_t>(sound.channels);
  double steps = 0;
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    m.peak = std::max(m.peak, std::fabs(sound.samples[i] / 32768.0));
    // The sample c places back is the same channel one frame earlier. The first frame has none
    // before it.
    if (i >= c) {
      const double step = (sound.samples[i] - sound.samples[i - c]) / 32768.0;
      steps += step * step;
    }
  }
  m.rmsStep = std::sqrt(steps / static_cast<double>(sound.samples.size()));
  // Each channel is compared with itself across the loop point, and the worst one counts.
  for (size_t ch = 0; ch < c; ++ch)
    m.join = std::max(m.join,
                      std::fabs(sound.samples[sound.samples.size() - c + ch] - sound.samples[ch]) / 32768.0);
  return m;
}

TEST(Synth, EveryShippedClipIsDeterministicFullAndUnclippedAndLoopsJoin) {
  // Shortest and longest length allowed for each piece of music, in seconds.
  const std::map<std::string, std::pair<double, double>> musicSeconds = {{"sounds/Forest", {60, 90}},
                                                                         {"sounds/CampBGM", {45, 60}}};
  engine::Context ctx({}, {.audio = false});
  engine::Assets& assets = ctx.GetAssets();
  const auto keys = assets.Keys("sounds");
  ASSERT_FALSE(keys.empty());
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    const engine::SoundFile file = engine::ReadSoundFile(assets.Load(key), assets.FileName(key));
    const engine::RenderedSound first = engine::RenderSound(file);
    const engine::RenderedSound again = engine::RenderSound(file);
    EXPECT_EQ(first.samples, again.samples);
    EXPECT_EQ(first.channels, file.music ? 2 : 1);
    ASSERT_GT(first.Frames(), 100u);
    const Measure m = MeasureOf(first);
    // -1 dBFS is 10^(-1/20), about 0.891, which falls between the two bounds.
    EXPECT_GT(m.peak, 0.85);  // normalised near -1 dBFS ...
    EXPECT_LT(m.peak, 0.90);  // ... and never at full scale
    if (first.loops) {
      // A jump no larger than four typical steps passes as part of the wave. The floor of 0.002
      // keeps very smooth sounds from failing on a tiny one.
      EXPECT_LE(m.join, std::max(4 * m.rmsStep, 0.002));
    }
    if (file.music) {
      // A new piece of music needs its range in the table above, or the test stops here before
      // at() would throw.
      ASSERT_TRUE(musicSeconds.count(key));
      EXPECT_TRUE(first.loops);
      EXPECT_GE(first.Seconds(), musicSeconds.at(key).first);
      EXPECT_LE(first.Seconds(), musicSeconds.at(key).second);
    }
  }
}

TEST(Synth, NoteNamesGiveEqualTemperedPitches) {
  const struct {
    const char* name;
    float hz;
  } notes[] = {{"A4", 440.0f},    {"C4", 261.626f}, {"C#5", 554.365f},
               {"Bb3", 233.082f}, {"E2", 82.407f},  {"C-1", 8.176f}};
  // A name that is refused counts as 0 Hz and so fails the comparison. C#5 lies four semitones
  // above A4: 440 * 2^(4/12) = 554.365.
  for (const auto& n : notes) EXPECT_NEAR(engine::NoteFrequency(n.name).value_or(0), n.hz, 0.01f) << n.name;
  for (const char* bad : {"H4", "C", "4", "Cx4", "A44", ""}) EXPECT_FALSE(engine::NoteFrequency(bad)) << bad;
}

TEST(Synth, PatternsReadHoldsChordsAndHits) {
  const std::string file = "test.json";
  engine::FieldContext at;
  at.file = &file;
  // Eight steps in bars of four: C4 on 0 held through 1, the accented chord on 2, a rest on 3, a
  // hit on 4 held through 5, then hits on 6 and 7. The bar line takes no step.
  const auto events = engine::ParseNotes("C4 - E4+G4! . | x - X o", 4, at);
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].length, 2);
  EXPECT_EQ(events[1].pitches.size(), 2u);
  EXPECT_FLOAT_EQ(events[1].velocity, 1.0f);
  EXPECT_EQ(events[2].step, 4);
  // Hits carry no pitch, only a step, a length and a velocity.
  EXPECT_TRUE(events[2].pitches.empty());
  EXPECT_EQ(events[2].length, 2);
  EXPECT_LT(events[4].velocity, events[3].velocity);
}

TEST(Synth, RecipeErrorsNameFileJsonPathAndReason) {
  // A recipe that loads as it stands. Each case below changes one value in a copy of it.
  const Json music = Json::parse(R"({"labels": [], "music": {
    "instruments": {"Bass": {"layers": [{"wave": "Saw"}]}},
    "patterns": {"Line": {"instrument": "Bass", "notes": "C2 . . . . . . . . . . . . . . ."}},
    "sections": {"A": {"bars": 2, "patterns": ["Line"]}},
    "form": ["A"]}})");
  const struct {
    const char* pointer;  // where the good file is broken
    Json value;
    const char* path;
    const char* reason;
  } cases[] = {
      {"/music/instruments/Bass/layers/0/wave", "Organ", "/music/instruments/Bass/layers/0/wave",
       "unknown name"},
      {"/music/instruments/Bass/layers/0/note", "Q9", "/music/instruments/Bass/layers/0/note",
       "not a note name"},
      {"/music/instruments/Bass/layers/0/volume", 1, "/music/instruments/Bass/layers/0/volume",
       "unknown field"},
      {"/music/patterns/Line/notes", "C2 . . . | . . .", "/music/patterns/Line/notes", "bar 1 has 4 steps"},
      {"/music/patterns/Line/notes", ". - . . . . . . . . . . . . . .", "/music/patterns/Line/notes",
       "holds nothing"},
      {"/music/patterns/Line/instrument", "Flute", "/music/patterns/Line/instrument",
       "no instrument \"Flute\""},
      {"/music/form/0", "B", "/music/form/0", "no section \"B\""},
      {"/music/tempo", "fast", "/music/tempo", "expected a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointer);
    Json broken = music;
    // A pointer to a missing member adds it, which is how note, volume and tempo get into the
    // recipe; the other cases replace a value.
    broken[Json::json_pointer(c.pointer)] = c.value;
    try {
      engine::ReadSoundFile(broken, "content/sounds/Tune.json");
      ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("content/sounds/Tune.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.path), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
  // The untouched recipe loads, so each error above came from its one change.
  EXPECT_NO_THROW(engine::ReadSoundFile(music, "content/sounds/Tune.json"));
}

}  // namespace
