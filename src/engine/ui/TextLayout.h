#pragma once
#include <boost/describe/enum.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Font;

// What happens to text that does not fit its box: it runs out, is cut at the last line that
// fits, or is cut with an ellipsis.
enum class TextOverflow { Overflow, Truncate, Ellipsis };
BOOST_DESCRIBE_ENUM(TextOverflow, Overflow, Truncate, Ellipsis)

struct TextLayoutInput {
  std::string_view text;  // UTF-8
  Font* font = nullptr;
  float size = 40;  // units per em
  Vec4 color{1};
  Alignment alignment = Alignment::MiddleCenter;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  float lineSpacing = 1;
  // Reads <size=N>, <size=N%>, <color=#rrggbb[aa]> and <color=name>, each closed by </...>.
  bool richText = true;
  Rect box;
  // Names that <color=...> may use.
  std::function<std::optional<Vec4>(std::string_view)> namedColor;
};

struct PlacedGlyph {
  Font* font = nullptr;
  uint32_t glyph = 0;
  Vec2 pen{0};  // on the baseline, in the box's space
  float size = 0;
  Vec4 color{1};
  int character = 0;  // index of the code point in the shown text
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;  // ink only: no spaces
  int lines = 0;
  Vec2 extent{0};  // widest line and total height
  int characters = 0;
  int missingGlyphs = 0;
  bool truncated = false;
};

// Lays text out in a box: fonts and their fallbacks per code point, kerning, line breaks
// at spaces and between CJK characters (keeping closing marks off a line's start), and
// alignment. Sizes are in the box's units; nothing depends on pixels.
class TextLayout {
 public:
  static TextLayoutResult Lay(const TextLayoutInput& input);
  // The characters of a UTF-8 text as a label reads them; a broken sequence gives U+FFFD.
  static std::u32string CodePoints(std::string_view utf8);
  // Width of the widest line when nothing wraps.
  static float PreferredWidth(TextLayoutInput input);
  // Height when wrapped at `width`.
  static float PreferredHeight(TextLayoutInput input, float width);
};

}  // namespace engine::ui
