#include "engine/audio/SynthSequencer.h"

#include <cmath>

#include "engine/audio/SynthEffects.h"
#include "engine/audio/SynthOscillator.h"
#include "engine/audio/SynthVoice.h"

namespace engine {

namespace {

constexpr float kDefaultPitch = 261.63f;  // C4, for a hit on a layer with no pitch of its own

double BarSeconds(const MusicRecipe& music) {
  return 60.0 / music.tempo * music.beatsPerBar;
}

uint32_t HashSeed(uint32_t a, uint32_t b) {
  return (a ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2))) * 2246822519u;
}

// Plays every note that `pattern` has in bar `patternBar` of its own, from `barStart` seconds.
// Every hit of a layer shares `voiceSeed`, so twins are rendered once.
void PlayBar(SynthBuffer& track, SynthVoiceCache& cache, const MusicRecipe& music,
             const InstrumentRecipe& instrument, const PatternRecipe& pattern, int patternBar,
             double barStart, uint32_t barSeed, uint32_t voiceSeed) {
  const int stepsPerBar = pattern.stepsPerBeat * music.beatsPerBar;
  const double step = BarSeconds(music) / stepsPerBar;
  const int first = patternBar * stepsPerBar;
  SynthRandom random(barSeed);  // for humanizing
  for (const NoteEvent& event : pattern.events) {
    if (event.step < first || event.step >= first + stepsPerBar) continue;
    const int inBar = event.step - first;
    const double swing = inBar % 2 == 1 ? pattern.swing * step : 0;
    const double start = barStart + inBar * step + swing;
    SynthHit hit;
    hit.gate = event.length * step;
    hit.velocity = event.velocity * pattern.gain * (1 + pattern.humanize * random.Next());
    const std::vector<float> ownPitch{0.0f};
    const std::vector<float>& pitches = event.pitches.empty() ? ownPitch : event.pitches;
    for (size_t p = 0; p < pitches.size(); ++p)
      for (size_t l = 0; l < instrument.layers.size(); ++l) {
        const LayerRecipe& layer = instrument.layers[l];
        const double base = layer.pitch > 0 ? layer.pitch : pitches[p] > 0 ? pitches[p] : kDefaultPitch;
        hit.pitch = base * std::exp2(pattern.transpose / 12.0);
        hit.seed = HashSeed(voiceSeed, static_cast<uint32_t>(l));
        MixLayer(track, cache, layer, hit, start, instrument.pan);
      }
  }
}

}  // namespace

double MusicLength(const MusicRecipe& music) {
  int bars = 0;
  for (const std::string& name : music.form) bars += music.sections.at(name).bars;
  return bars * BarSeconds(music);
}

SynthBuffer RenderMusic(const MusicRecipe& music, uint32_t seed) {
  const size_t frames = static_cast<size_t>(std::lround(MusicLength(music) * SynthBuffer::kSampleRate));
  SynthBuffer master(2, frames, true);
  SynthBuffer reverbSend(2, frames, true);
  uint32_t instrumentSeed = seed;
  for (const auto& [name, instrument] : music.instruments) {
    instrumentSeed = HashSeed(instrumentSeed, 0x1234567u);
    SynthBuffer track(2, frames, true);
    SynthVoiceCache cache;
    int bar = 0;
    for (const std::string& sectionName : music.form) {
      const SectionRecipe& section = music.sections.at(sectionName);
      for (int b = 0; b < section.bars; ++b, ++bar)
        for (const std::string& patternName : section.patterns) {
          const PatternRecipe& pattern = music.patterns.at(patternName);
          if (pattern.instrument != name) continue;
          PlayBar(track, cache, music, instrument, pattern, b % pattern.bars, bar * BarSeconds(music),
                  HashSeed(instrumentSeed, static_cast<uint32_t>(bar)), instrumentSeed);
        }
    }
    for (const EffectRecipe& effect : instrument.effects) ApplyEffect(track, effect);
    master.Add(track, instrument.gain);
    if (instrument.reverb > 0) reverbSend.Add(track, instrument.gain * instrument.reverb);
  }
  EffectRecipe room = music.reverb;
  room.type = SynthEffectType::Reverb;
  room.mix = 1;
  ApplyEffect(reverbSend, room);
  master.Add(reverbSend, 1);
  for (const EffectRecipe& effect : music.effects) ApplyEffect(master, effect);
  return master;
}

}  // namespace engine
