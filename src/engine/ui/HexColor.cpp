/*
 * Turns each pair of hex digits into one colour channel.
 */
#include "engine/ui/HexColor.h"

#include <charconv>

namespace engine::ui {

std::optional<Vec4> ParseHexColor(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Alpha stays 1 when only six digits are given.
  Vec4 c(1);
  for (size_t k = 0; k * 2 + 1 < text.size(); ++k) {
    unsigned value = 0;
    const char* begin = text.data() + 1 + k * 2;
    // A pair such as 1g parses only its first digit, and the end pointer gives it away.
    if (std::from_chars(begin, begin + 2, value, 16).ptr != begin + 2) return std::nullopt;
    c[static_cast<int>(k)] = value / 255.0f;
  }
  return c;
}

}  // namespace engine::ui
