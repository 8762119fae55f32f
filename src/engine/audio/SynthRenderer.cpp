/*
 * Renders a whole sound file to 16-bit samples. RenderSound takes either the music from the
 * sequencer or an effect that RenderEffect mixes layer by layer, and passes the buffer to Finish
 * for levelling and conversion. Loops keep their exact length throughout, as their tails already
 * wrap into the start; only one-shots go through TrimEnd.
 */
#include "engine/audio/SynthRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthEffects.h"
#include "engine/audio/SynthSequencer.h"
#include "engine/audio/SynthVoice.h"

namespace engine {

namespace {

constexpr float kPeak = 0.891f;     // -1 dBFS
constexpr float kSilence = 0.001f;  // -60 dB below the peak ends a sound
constexpr double kEndFade = 0.004;  // seconds

// Decibels of amplitude to a factor: -20 gives 0.1 and -3 about 0.708.
float FromDb(float db) {
  return std::pow(10.0f, db / 20.0f);
}

// A loop gets its full length up front, while a one-shot starts with no frames. The effects run in
// recipe order on the summed layers, so their order changes the sound.
SynthBuffer RenderEffect(const SoundRecipe& sound, uint32_t seed) {
  const size_t frames =
      sound.loop ? static_cast<size_t>(std::lround(sound.length * SynthBuffer::kSampleRate)) : 0;
  SynthBuffer buffer(1, frames, sound.loop);
  SynthVoiceCache cache;
  for (size_t i = 0; i < sound.layers.size(); ++i) {
    const LayerRecipe& layer = sound.layers[i];
    SynthHit hit;
    hit.pitch = layer.pitch > 0 ? layer.pitch : 440;
    hit.gate = layer.duration;
    // Mixing in the layer index gives layers of one sound different seeds, while the same file
    // seed repeats the same render. The unsigned arithmetic may wrap.
    hit.seed = seed * 7727u + static_cast<uint32_t>(i) * 15485863u + 1u;
    MixLayer(buffer, cache, layer, hit, 0, 0);
  }
  for (const EffectRecipe& effect : sound.effects) ApplyEffect(buffer, effect);
  return buffer;
}

// Cuts a one-shot after its last audible sample, or at its set length, with a short fade.
void TrimEnd(SynthBuffer& buffer, double length) {
  // Silence is judged against this sound's own peak, so a quiet sound is not cut early. An
  // all-zero buffer trims to no frames, and the fade below is then skipped.
  const float floor = buffer.Peak() * kSilence;
  size_t end = buffer.Frames();
  if (length > 0) {
    end = static_cast<size_t>(std::lround(length * SynthBuffer::kSampleRate));
    buffer.Extend(end > buffer.Frames() ? end - buffer.Frames() : 0);
  } else {
    while (end > 0 && std::fabs(buffer.samples[end - 1]) <= floor) --end;
  }
  buffer.samples.resize(end * static_cast<size_t>(buffer.channels));
  const size_t fade = std::min(end, static_cast<size_t>(kEndFade * SynthBuffer::kSampleRate));
  for (size_t i = 0; i < fade; ++i) {
    const float gain = 0.5f - 0.5f * std::cos(3.14159265f * static_cast<float>(i) / static_cast<float>(fade));
    // Counts back from the end: the last frame gets gain 0 and earlier ones rise towards 1, so the
    // cut does not click.
    for (int c = 0; c < buffer.channels; ++c) buffer.At(end - 1 - i, c) *= gain;
  }
}

// Removes offset, limits, normalises to the peak and rounds to 16 bits.
RenderedSound Finish(SynthBuffer& buffer, float limitDb, bool plain, double length) {
  // The offset goes first, since it would hold a faded tail above the silence floor and skew the
  // peak.
  RemoveDc(buffer);
  if (plain) TrimEnd(buffer, length);
  // Bringing the peak to 1 first makes the limit relative to it: at -3 dB the limiter holds
  // samples to about 0.708. The second scaling then lifts the result to kPeak. A silent buffer
  // skips both, avoiding a division by zero.
  if (const float peak = buffer.Peak(); peak > 0) buffer.Scale(1.0f / peak);
  if (limitDb < 0) Limit(buffer, FromDb(limitDb));
  if (const float peak = buffer.Peak(); peak > 0) buffer.Scale(kPeak / peak);
  RenderedSound out;
  out.channels = buffer.channels;
  out.loops = !plain;
  out.samples.reserve(buffer.samples.size());
  for (float s : buffer.samples)
    out.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  return out;
}

}  // namespace

// Expects sound to be set whenever music is not, as ReadSoundFile ensures.
RenderedSound RenderSound(const SoundFile& file) {
  if (file.music) {
    SynthBuffer buffer = RenderMusic(*file.music, file.seed);
    return Finish(buffer, file.music->limit, false, 0);
  }
  const SoundRecipe& sound = *file.sound;
  SynthBuffer buffer = RenderEffect(sound, file.seed);
  return Finish(buffer, sound.limit, !sound.loop, sound.loop ? 0 : sound.length);
}

}  // namespace engine
