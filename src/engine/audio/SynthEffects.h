#pragma once
#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthRecipe.h"

namespace engine {

// Runs one effect over the buffer in place. A plain buffer first grows by the effect's
// tail; a circular one is run twice and keeps the second turn, so its start hears its end.
void ApplyEffect(SynthBuffer& buffer, const EffectRecipe& effect);

// Takes out any constant offset (a gentle high-pass near 10 Hz).
void RemoveDc(SynthBuffer& buffer);

// Keeps every sample within `threshold`, turning the gain down just ahead of a peak and
// back up slowly, so loud moments are tamed without the crackle of clipping.
void Limit(SynthBuffer& buffer, float threshold);

}  // namespace engine
