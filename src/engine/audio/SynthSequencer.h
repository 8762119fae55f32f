#pragma once
#include <cstdint>

#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthRecipe.h"

namespace engine {

// Seconds of one turn of the piece: every bar of its form.
double MusicLength(const MusicRecipe& music);

// Plays the piece's patterns on its instruments into one stereo turn of its loop, each
// instrument through its own effects and its share of the shared reverb.
SynthBuffer RenderMusic(const MusicRecipe& music, uint32_t seed);

}  // namespace engine
