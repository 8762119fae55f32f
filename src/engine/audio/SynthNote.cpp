/*
 * Turns note names into frequencies and pattern text into timed events. ParseNotes first splits
 * the text into tokens and counts the steps of each bar, so a bar of the wrong length is reported
 * before its tokens are read. A second pass makes the events, handing what is not a hold, rest or
 * hit to ParseChord, which looks up each pitch through NoteFrequency.
 */
#include "engine/audio/SynthNote.h"

#include <fmt/format.h>
#include <cmath>
#include <sstream>

namespace engine {

std::optional<float> NoteFrequency(std::string_view name) {
  static constexpr int kSemitoneOf[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitoneOf[name[0] - 'A'];
  size_t i = 1;
  // Accidentals add up, and may cross the octave: "Cb4" gives semitone -1 and so the same pitch as
  // "B3".
  for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) semitone += name[i] == '#' ? 1 : -1;
  const std::string_view octaveText = name.substr(i);
  if (octaveText.empty()) return std::nullopt;
  int octave = 0;
  size_t digits = 0;
  const bool negative = octaveText[0] == '-';
  for (size_t k = negative ? 1 : 0; k < octaveText.size(); ++k, ++digits) {
    if (octaveText[k] < '0' || octaveText[k] > '9') return std::nullopt;
    octave = octave * 10 + (octaveText[k] - '0');
  }
  // A lone "-" has no digits and is refused here.
  if (digits == 0 || octave > 9) return std::nullopt;
  if (negative) octave = -octave;
  // MIDI numbering puts C-1 at 0, so "A4" is (4 + 1) * 12 + 9 = 69, the 440 Hz reference below.
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

namespace {

struct Token {
  std::string text;
  int bar;
};

// "C4+E4!" -> pitches and velocity; false when a name is not a note.
bool ParseChord(std::string text, NoteEvent& event) {
  event.velocity = 0.8f;
  if (!text.empty() && (text.back() == '!' || text.back() == '?')) {
    event.velocity = text.back() == '!' ? 1.0f : 0.5f;
    text.pop_back();
  }
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, '+')) {
    const auto hz = NoteFrequency(part);
    if (!hz) return false;
    event.pitches.push_back(*hz);
  }
  // A bare "!" or "?" leaves no text and so no pitches, which is refused.
  return !event.pitches.empty();
}

}  // namespace

std::vector<NoteEvent> ParseNotes(const std::string& notes, int stepsPerBar, const FieldContext& at) {
  std::vector<Token> tokens;
  std::vector<int> stepsInBar{0};
  std::stringstream words(notes);
  for (std::string word; words >> word;) {
    if (word == "|") {
      stepsInBar.push_back(0);
      continue;
    }
    // The count of bars begun so far serves as the token's bar number, starting from 1 for
    // messages.
    tokens.push_back({word, static_cast<int>(stepsInBar.size())});
    ++stepsInBar.back();
  }
  if (stepsInBar.size() > 1 && stepsInBar.back() == 0) stepsInBar.pop_back();  // a closing "|"
  for (size_t bar = 0; bar < stepsInBar.size(); ++bar)
    if (stepsInBar[bar] != stepsPerBar)
      at.Fail(fmt::format("bar {} has {} steps, expected {}", bar + 1, stepsInBar[bar], stepsPerBar));

  std::vector<NoteEvent> events;
  bool holding = false;  // a "-" may extend the last note only while nothing else came between
  // The token index is the step: holds and rests take one too. "C4 - . x" gives a note at step 0
  // with length 2 and a hit at step 3.
  for (size_t step = 0; step < tokens.size(); ++step) {
    const Token& token = tokens[step];
    if (token.text == "-") {
      if (!holding) at.Fail(fmt::format("bar {}: \"-\" holds nothing", token.bar));
      // holding is set only after an event was pushed, so back() exists; it stays set here,
      // letting several "-" in a row add up.
      ++events.back().length;
      continue;
    }
    holding = false;
    if (token.text == ".") continue;
    NoteEvent event;
    event.step = static_cast<int>(step);
    // Hits leave pitches empty, which stands for the instrument's own pitch.
    if (token.text == "x" || token.text == "X" || token.text == "o") {
      event.velocity = token.text == "X" ? 1.0f : token.text == "x" ? 0.8f : 0.45f;
    } else if (!ParseChord(token.text, event)) {
      at.Fail(
          fmt::format("bar {}: \"{}\" is not a note, chord, \"x\", \".\" or \"-\"", token.bar, token.text));
    }
    events.push_back(std::move(event));
    holding = true;
  }
  return events;
}

}  // namespace engine
