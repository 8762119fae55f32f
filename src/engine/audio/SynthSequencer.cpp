#include "engine/audio/SynthSequencer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// A buffer a part plays into, and at what gain.
struct MixTarget {
  SynthBuffer* buffer;
  float gain;
};

// Plays every note that `pattern` has in bar `patternBar` of its own, from `barStart` seconds,
// into each target. Every hit of a layer shares `voiceSeed`, so twins are rendered once.
void PlayBar(const std::vector<MixTarget>& targets, SynthVoiceCache& cache, const MusicRecipe& music,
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
    const float velocity = event.velocity * pattern.gain * (1 + pattern.humanize * random.Next());
    const std::vector<float> ownPitch{0.0f};
    const std::vector<float>& pitches = event.pitches.empty() ? ownPitch : event.pitches;
    for (size_t p = 0; p < pitches.size(); ++p)
      for (size_t l = 0; l < instrument.layers.size(); ++l) {
        const LayerRecipe& layer = instrument.layers[l];
        const double base = layer.pitch > 0 ? layer.pitch : pitches[p] > 0 ? pitches[p] : kDefaultPitch;
        hit.pitch = base * std::exp2(pattern.transpose / 12.0);
        hit.seed = HashSeed(voiceSeed, static_cast<uint32_t>(l));
        for (const MixTarget& target : targets) {
          hit.velocity = velocity * target.gain;
          MixLayer(*target.buffer, cache, layer, hit, start, instrument.pan);
        }
      }
  }
}

// Plays every bar of the piece on one instrument.
void PlayInstrument(const std::vector<MixTarget>& targets, const MusicRecipe& music, const std::string& name,
                    const InstrumentRecipe& instrument, uint32_t instrumentSeed) {
  SynthVoiceCache cache;
  int bar = 0;
  for (const std::string& sectionName : music.form) {
    const SectionRecipe& section = music.sections.at(sectionName);
    for (int b = 0; b < section.bars; ++b, ++bar)
      for (const std::string& patternName : section.patterns) {
        const PatternRecipe& pattern = music.patterns.at(patternName);
        if (pattern.instrument != name) continue;
        PlayBar(targets, cache, music, instrument, pattern, b % pattern.bars, bar * BarSeconds(music),
                HashSeed(instrumentSeed, static_cast<uint32_t>(bar)), instrumentSeed);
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
  struct Part {
    const std::string* name;
    const InstrumentRecipe* instrument;
    uint32_t seed;
  };
  std::vector<Part> parts;
  uint32_t instrumentSeed = seed;
  for (const auto& [name, instrument] : music.instruments) {
    instrumentSeed = HashSeed(instrumentSeed, 0x1234567u);
    parts.push_back({&name, &instrument, instrumentSeed});
  }
  // A whole turn of a piece is tens of MB a buffer. An instrument with effects of its own
  // needs a track to run them on; the others play straight into the mix and the reverb send.
  // Those with effects go first, so the first track becomes the mix itself.
  std::stable_partition(parts.begin(), parts.end(),
                        [](const Part& p) { return !p.instrument->effects.empty(); });
  SynthBuffer master(2, 0, true);
  SynthBuffer reverbSend(2, 0, true);
  auto whole = [&](SynthBuffer& buffer) {
    if (buffer.Frames() == 0) buffer = SynthBuffer(2, frames, true);
    return &buffer;
  };
  for (const Part& part : parts) {
    const InstrumentRecipe& instrument = *part.instrument;
    const float sendGain = instrument.gain * instrument.reverb;
    if (instrument.effects.empty()) {
      std::vector<MixTarget> targets{{whole(master), instrument.gain}};
      if (instrument.reverb > 0) targets.push_back({whole(reverbSend), sendGain});
      PlayInstrument(targets, music, *part.name, instrument, part.seed);
      continue;
    }
    SynthBuffer track(2, frames, true);
    PlayInstrument({{&track, 1.0f}}, music, *part.name, instrument, part.seed);
    for (const EffectRecipe& effect : instrument.effects) ApplyEffect(track, effect);
    if (instrument.reverb > 0) whole(reverbSend)->Add(track, sendGain);
    if (master.Frames() == 0) {
      track.Scale(instrument.gain);
      master = std::move(track);
    } else {
      master.Add(track, instrument.gain);
    }
  }
  whole(master);
  if (reverbSend.Frames() > 0) {
    EffectRecipe room = music.reverb;
    room.type = SynthEffectType::Reverb;
    room.mix = 1;
    ApplyEffect(reverbSend, room);
    master.Add(reverbSend, 1);
  }
  for (const EffectRecipe& effect : music.effects) ApplyEffect(master, effect);
  return master;
}

}  // namespace engine
