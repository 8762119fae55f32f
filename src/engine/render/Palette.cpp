/*
 * Turns a JSON object of named "#rrggbb" strings into a lookup from name to packed vertex colour,
 * and stops with an error at the first entry that is not such a string.
 */
#include "engine/render/Palette.h"

#include <cctype>

namespace engine {
namespace {

std::optional<uint32_t> ParseHex(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  // std::stoul would accept a sign, a space or a 0x prefix and stop early at a stray letter, so
  // the digits are checked first.
  for (size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  const auto rgb = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
  const uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  // "#7ccf4a" becomes 0xFF4ACF7C, with alpha always full.
  return r | g << 8 | b << 16 | 0xFFu << 24;
}

}  // namespace

Palette Palette::Parse(const Json& json, const std::string& file) {
  const FieldContext at{&file};
  if (!json.is_object()) at.Fail("expected an object of colour names");
  Palette palette;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const FieldContext entry = at.Child(it.key());
    if (!it->is_string()) entry.Fail("expected a colour like \"#7ccf4a\"");
    const auto color = ParseHex(it->get<std::string>());
    if (!color) entry.Fail("\"" + it->get<std::string>() + "\" is not a colour like \"#7ccf4a\"");
    palette.colors_.emplace(it.key(), *color);
  }
  return palette;
}

std::optional<uint32_t> Palette::Find(std::string_view name) const {
  const auto it = colors_.find(name);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
