/*
 * Reads a sound file into recipes, then checks them and fills in the values derived from their
 * text. ReadSoundFile reads the shared fields, picks the sound or the music branch and passes the
 * result to ResolveSound or ResolveMusic. Both go through ResolveLayers and CheckEffects, which
 * extend the field path as they descend so that an error points at the exact entry. Rendering
 * relies on the results: pitches in Hz, parsed note events and bar counts.
 */
#include "engine/audio/SynthRecipe.h"

#include "engine/audio/SynthNote.h"

namespace engine {

namespace {

// Fail throws when the name is not a note, so the value read afterwards is present.
float PitchOf(const std::string& note, const FieldContext& at) {
  const auto hz = NoteFrequency(note);
  if (!hz) at.Fail("\"" + note + "\" is not a note name such as \"A4\", \"C#5\" or \"Eb3\"");
  return *hz;
}

// The filter divides by the resonance and by the starting cutoff, hence both must be above 0. A
// cutoffTo of 0 is allowed and means no glide. An unused filter is not checked at all.
void CheckFilter(const FilterRecipe& filter, const FieldContext& at) {
  if (filter.type == SynthFilterType::None) return;
  if (filter.cutoff <= 0) at.Child("cutoff").Fail("must be above 0 Hz");
  if (filter.cutoffTo < 0) at.Child("cutoffTo").Fail("must not be below 0 Hz");
  if (filter.resonance <= 0) at.Child("resonance").Fail("must be above 0");
}

void ResolveLayer(LayerRecipe& layer, const FieldContext& at) {
  if (!layer.note.empty() && layer.frequency > 0) at.Fail("give either \"note\" or \"frequency\", not both");
  // With neither note nor frequency given, the pitch stays 0, which leaves the choice to whoever
  // plays the layer; a sound effect then uses 440 Hz.
  layer.pitch = layer.note.empty() ? layer.frequency : PitchOf(layer.note, at.Child("note"));
  layer.pitches.clear();
  for (size_t i = 0; i < layer.notes.size(); ++i)
    layer.pitches.push_back(PitchOf(layer.notes[i], at.Child("notes").Child(i)));
  if (layer.unison < 1 || layer.unison > 8) at.Child("unison").Fail("must be 1 to 8");
  if (layer.repeat < 1) at.Child("repeat").Fail("must be at least 1");
  if (layer.duration < 0) at.Child("duration").Fail("must not be negative");
  const EnvelopeRecipe& e = layer.envelope;
  // The sustain is a level and not a time, hence its own range of 0 to 1.
  if (e.attack < 0 || e.decay < 0 || e.release < 0 || e.sustain < 0 || e.sustain > 1 || e.curve <= 0)
    at.Child("envelope").Fail("times must not be negative, sustain is 0 to 1 and curve above 0");
  CheckFilter(layer.filter, at.Child("filter"));
}

void ResolveLayers(std::vector<LayerRecipe>& layers, const FieldContext& at) {
  if (layers.empty()) at.Fail("needs at least one layer");
  for (size_t i = 0; i < layers.size(); ++i) ResolveLayer(layers[i], at.Child(i));
}

void CheckEffects(const std::vector<EffectRecipe>& effects, const FieldContext& at) {
  for (size_t i = 0; i < effects.size(); ++i) {
    const EffectRecipe& e = effects[i];
    const FieldContext here = at.Child(i);
    // Feedback below 1 makes each echo weaker than the last: at 0.5 they fall to 0.5, 0.25 and
    // 0.125.
    if (e.type == SynthEffectType::Delay && (e.time <= 0 || e.feedback < 0 || e.feedback >= 1))
      here.Fail("a delay needs a time above 0 and a feedback from 0 to below 1");
    if (e.type == SynthEffectType::Filter) CheckFilter(e.filter, here.Child("filter"));
  }
}

void ResolveSound(SoundRecipe& sound, const FieldContext& at) {
  ResolveLayers(sound.layers, at.Child("layers"));
  CheckEffects(sound.effects, at.Child("effects"));
  // The renderer sizes a loop's buffer from this length before mixing anything; a one-shot may
  // leave it at 0 and end where its layers fade out.
  if (sound.loop && sound.length <= 0) at.Child("length").Fail("a loop needs its length in seconds");
}

// Works upwards from instruments to patterns, sections and form, so each name is looked up in a
// map that has been read in full.
void ResolveMusic(MusicRecipe& music, const FieldContext& at) {
  if (music.tempo <= 0) at.Child("tempo").Fail("must be above 0");
  if (music.beatsPerBar < 1 || music.stepsPerBeat < 1)
    at.Fail("beatsPerBar and stepsPerBeat must be at least 1");
  for (auto& [name, instrument] : music.instruments) {
    const FieldContext here = at.Child("instruments").Child(name);
    ResolveLayers(instrument.layers, here.Child("layers"));
    CheckEffects(instrument.effects, here.Child("effects"));
  }
  for (auto& [name, pattern] : music.patterns) {
    const FieldContext here = at.Child("patterns").Child(name);
    if (!music.instruments.count(pattern.instrument))
      here.Child("instrument").Fail("no instrument \"" + pattern.instrument + "\"");
    // The inherited value is written back, so later users of the pattern need not know about the
    // 0. With 4 steps a beat and 4 beats a bar, each bar needs 16 steps.
    if (pattern.stepsPerBeat == 0) pattern.stepsPerBeat = music.stepsPerBeat;
    const int stepsPerBar = pattern.stepsPerBeat * music.beatsPerBar;
    pattern.events = ParseNotes(pattern.notes, stepsPerBar, here.Child("notes"));
    // Each "|" ends a bar, and a last bar without a closing one is added below: "x x | x x" and "x
    // x | x x |" both count 2.
    pattern.bars = static_cast<int>(std::count(pattern.notes.begin(), pattern.notes.end(), '|'));
    // For blank text find_last_not_of returns npos, and adding 1 wraps it to 0, giving an empty
    // string.
    const std::string trimmed = pattern.notes.substr(0, pattern.notes.find_last_not_of(" \t\n") + 1);
    if (trimmed.empty() || trimmed.back() != '|') ++pattern.bars;
  }
  for (auto& [name, section] : music.sections) {
    const FieldContext here = at.Child("sections").Child(name);
    if (section.bars < 1) here.Child("bars").Fail("must be at least 1");
    for (size_t i = 0; i < section.patterns.size(); ++i)
      if (!music.patterns.count(section.patterns[i]))
        here.Child("patterns").Child(i).Fail("no pattern \"" + section.patterns[i] + "\"");
  }
  if (music.form.empty()) at.Child("form").Fail("needs at least one section");
  for (size_t i = 0; i < music.form.size(); ++i)
    if (!music.sections.count(music.form[i]))
      at.Child("form").Child(i).Fail("no section \"" + music.form[i] + "\"");
  CheckEffects(music.effects, at.Child("effects"));
}

}  // namespace

SoundFile ReadSoundFile(const Json& json, const std::string& file) {
  FieldContext at;
  at.file = &file;
  SoundFile sound;
  // sound and music are not among SoundFile's described fields, so they are named here and read by
  // hand below.
  ReadDescribed(sound, json, at, {"sound", "music"});
  const bool hasSound = json.contains("sound");
  // Equal answers mean both keys are present or both are missing; either way the file is refused.
  if (hasSound == json.contains("music")) at.Fail("needs either \"sound\" or \"music\"");
  if (hasSound) {
    ReadField(sound.sound.emplace(), json["sound"], at.Child("sound"));
    ResolveSound(*sound.sound, at.Child("sound"));
  } else {
    ReadField(sound.music.emplace(), json["music"], at.Child("music"));
    ResolveMusic(*sound.music, at.Child("music"));
  }
  return sound;
}

}  // namespace engine
