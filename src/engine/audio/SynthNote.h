#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SynthRecipe.h"

namespace engine {

// Frequency in Hz of a note name in scientific pitch: "A4" is 440, "C#5", "Eb3", "C-1".
std::optional<float> NoteFrequency(std::string_view name);

// The events of a pattern's notes with `stepsPerBar` steps a bar; throws a ContentError at
// `at` naming the bar and token that are wrong.
std::vector<NoteEvent> ParseNotes(const std::string& notes, int stepsPerBar, const FieldContext& at);

}  // namespace engine
