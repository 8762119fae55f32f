#pragma once
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthRecipe.h"

namespace engine {

// One strike of a layer: its base pitch (the layer's own or the played note), how long
// the gate is held, how hard and with which noise seed.
struct SynthHit {
  double pitch = 440;
  double gate = 0.1;
  float velocity = 1;
  uint32_t seed = 1;
};

// Seconds a hit rings: the gate and the release, or less when it decays to silence sooner.
double VoiceLength(const LayerRecipe& layer, double gate);
// Envelope level at `t` seconds into a hit with the gate held for `gate`.
double EnvelopeLevel(const EnvelopeRecipe& envelope, double t, double gate);
// The mono samples of one hit.
std::vector<float> RenderVoice(const LayerRecipe& layer, const SynthHit& hit);

// Hits rendered once and mixed again and again: a piece plays the same notes over and over,
// and twins (same layer, pitch, gate and seed) differ only in loudness, applied in mixing.
class SynthVoiceCache {
 public:
  const std::vector<float>& Voice(const LayerRecipe& layer, const SynthHit& hit);

 private:
  std::map<std::tuple<const LayerRecipe*, double, double, uint32_t>, std::vector<float>> voices_;
};

// Mixes the layer's run of hits (its `notes`, or `repeat` strikes) into `out`, the first at
// `seconds` plus the layer's own start, panned by `pan` plus the layer's own.
void MixLayer(SynthBuffer& out, SynthVoiceCache& cache, const LayerRecipe& layer, SynthHit hit,
              double seconds, float pan);

}  // namespace engine
