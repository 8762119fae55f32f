#pragma once
// The recipe language of content/sounds/*.json: every effect and piece of music is written
// as layers of oscillators with envelopes, filters and effects, and rendered at load.
#include <boost/describe.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(SynthWave, Sine, Triangle, Square, Saw, Noise)
BOOST_DEFINE_ENUM_CLASS(SynthNoise, White, Pink, Brown)
BOOST_DEFINE_ENUM_CLASS(SynthFilterType, None, LowPass, HighPass, BandPass)
BOOST_DEFINE_ENUM_CLASS(SynthEffectType, Delay, Reverb, Distortion, Filter)

// Attack and decay to the sustain level while the gate is held, then release. Decay and
// release follow (1 - x)^curve, which reaches silence exactly and sounds natural near 3.
struct EnvelopeRecipe {
  float attack = 0.002f;
  float decay = 0.1f;
  float sustain = 1;
  float release = 0.05f;
  float curve = 3;
};
BOOST_DESCRIBE_STRUCT(EnvelopeRecipe, (), (attack, decay, sustain, release, curve))

// A resonant filter whose cutoff may glide (exponentially) to `cutoffTo` over `time`
// seconds, or over the whole sound when `time` is 0.
struct FilterRecipe {
  SynthFilterType type = SynthFilterType::None;
  float cutoff = 1000;
  float cutoffTo = 0;
  float resonance = 0.707f;
  float time = 0;
};
BOOST_DESCRIBE_STRUCT(FilterRecipe, (), (type, cutoff, cutoffTo, resonance, time))

// One oscillator voice. Pitch comes from `note` (a name such as "A4") or `frequency` in Hz;
// inside music the played note gives it unless the layer sets its own.
struct LayerRecipe {
  SynthWave wave = SynthWave::Sine;
  SynthNoise noise = SynthNoise::White;
  float pulseWidth = 0.5f;
  std::string note;
  float frequency = 0;
  float transpose = 0;     // semitones
  int unison = 1;          // detuned copies, for width
  float spread = 0;        // cents between the outermost unison copies
  float sweep = 0;         // semitones the pitch glides over `sweepTime`
  float sweepTime = 0;     // 0: the gate time
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // semitones
  float vibratoDelay = 0;  // seconds before vibrato fades in
  float fmRatio = 0;       // modulator frequency over carrier; 0 is no FM
  float fmIndex = 0;
  float fmDecay = 0;  // seconds for the FM index to fall to 0; 0 keeps it
  float drive = 0;    // soft saturation; 0 is clean
  EnvelopeRecipe envelope;
  FilterRecipe filter;
  float start = 0;        // seconds
  float duration = 0.1f;  // gate time in seconds
  float gain = 1;
  float pan = 0;  // -1 left .. 1 right, for stereo music
  // A run of hits: each note of `notes` in turn, or the same pitch `repeat` times, `every`
  // seconds apart; each hit's gain is the previous one's times `repeatGain`.
  std::vector<std::string> notes;
  int repeat = 1;
  float every = 0.1f;
  float repeatGain = 1;

  // Filled while reading: `note`/`frequency` in Hz (0 when not given) and `notes` in Hz.
  float pitch = 0;
  std::vector<float> pitches;
};
BOOST_DESCRIBE_STRUCT(LayerRecipe, (),
                      (wave, noise, pulseWidth, note, frequency, transpose, unison, spread, sweep, sweepTime,
                       vibratoRate, vibratoDepth, vibratoDelay, fmRatio, fmIndex, fmDecay, drive, envelope,
                       filter, start, duration, gain, pan, notes, repeat, every, repeatGain))

// Delay: `time`, `feedback`, `mix`, `damping`. Reverb: `size`, `damping`, `mix`.
// Distortion: `drive`. Filter: `filter`.
struct EffectRecipe {
  SynthEffectType type = SynthEffectType::Reverb;
  float time = 0.25f;
  float feedback = 0.3f;
  float mix = 0.25f;
  float damping = 0.4f;
  float size = 0.5f;
  float drive = 2;
  FilterRecipe filter;
};
BOOST_DESCRIBE_STRUCT(EffectRecipe, (), (type, time, feedback, mix, damping, size, drive, filter))

// An effect: layers summed, then the effects in order. A looping one is exactly `length`
// seconds long and its tails wrap round into its start, so it joins without a seam.
struct SoundRecipe {
  std::vector<LayerRecipe> layers;
  std::vector<EffectRecipe> effects;
  bool loop = false;
  float length = 0;  // 0: as long as the layers ring
  float limit = -1;  // dB below the peak where the soft limiter holds the sum; 0 is none
};
BOOST_DESCRIBE_STRUCT(SoundRecipe, (), (layers, effects, loop, length, limit))

// A note of a pattern, in steps; an empty `pitches` is a hit at the instrument's own pitch.
struct NoteEvent {
  int step = 0;
  int length = 1;
  std::vector<float> pitches;
  float velocity = 0.8f;
};

struct InstrumentRecipe {
  std::vector<LayerRecipe> layers;
  std::vector<EffectRecipe> effects;
  float gain = 1;
  float pan = 0;
  float reverb = 0;  // send to the music's shared reverb
};
BOOST_DESCRIBE_STRUCT(InstrumentRecipe, (), (layers, effects, gain, pan, reverb))

// Notes, one token a step, bars split by "|": "C4", "F#3", "Bb2" a note; "C4+E4+G4" a
// chord; "-" holds the previous note a step longer; "." rests; "x" hits, "X" accents,
// "o" ghosts (for drums). A note may end in "!" (accent) or "?" (soft).
struct PatternRecipe {
  std::string instrument;
  std::string notes;
  int stepsPerBeat = 0;  // 0: the music's
  float gain = 1;
  float transpose = 0;
  float swing = 0;     // delays every second step by this share of a step
  float humanize = 0;  // random spread of velocity, share of it

  std::vector<NoteEvent> events;  // filled while reading
  int bars = 0;
};
BOOST_DESCRIBE_STRUCT(PatternRecipe, (), (instrument, notes, stepsPerBeat, gain, transpose, swing, humanize))

// A run of bars in which each named pattern plays, repeating to fill them.
struct SectionRecipe {
  int bars = 4;
  std::vector<std::string> patterns;
};
BOOST_DESCRIBE_STRUCT(SectionRecipe, (), (bars, patterns))

// A looping piece: sections played in the order of `form`; the last bar flows into the
// first, with every tail wrapped round, so the loop has no seam.
struct MusicRecipe {
  float tempo = 100;
  int beatsPerBar = 4;
  int stepsPerBeat = 4;
  std::map<std::string, InstrumentRecipe> instruments;
  std::map<std::string, PatternRecipe> patterns;
  std::map<std::string, SectionRecipe> sections;
  std::vector<std::string> form;
  EffectRecipe reverb;
  std::vector<EffectRecipe> effects;
  float limit = -3;
};
BOOST_DESCRIBE_STRUCT(MusicRecipe, (),
                      (tempo, beatsPerBar, stepsPerBeat, instruments, patterns, sections, form, reverb,
                       effects, limit))

// A whole file: what it should sound like (for whoever edits it), labels and the volume it
// suggests to players, and either a sound or music.
struct SoundFile {
  std::string about;
  std::vector<std::string> labels;
  float volume = 1;
  uint32_t seed = 1;
  std::optional<SoundRecipe> sound;
  std::optional<MusicRecipe> music;
};
BOOST_DESCRIBE_STRUCT(SoundFile, (), (about, labels, volume, seed))

// Reads and checks a sound file; errors name `file`, the JSON path and the reason.
SoundFile ReadSoundFile(const Json& json, const std::string& file);

}  // namespace engine
