/*
 * Turns UTF-8 text with tags into placed glyphs. ShapeAll decodes the text, applies size and
 * colour tags and gives each character a glyph and an advance; BreakLines cuts those items into
 * lines; Lay drops or shortens lines that overflow, then walks down from the top of the block and
 * sets each glyph on its baseline. The two Preferred calls run the same path with a changed input
 * and read the extent. Lay relies on BreakLines returning at least one line, even for empty text.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/HexColor.h"

namespace engine::ui {

namespace {

struct Item {
  char32_t c = 0;
  Font* font = nullptr;
  uint32_t glyph = 0;
  // Includes the kerning towards the next item, so widths are plain sums.
  float advance = 0;
  float size = 0;
  Vec4 color{1};
  int index = 0;
};

struct Line {
  std::vector<Item> items;
  // Spaces at the end do not count, ideographic ones included: they may hang past the box and must
  // not shift centred or right-aligned text.
  float Width() const {
    float w = 0;
    size_t end = items.size();
    while (end > 0 && (items[end - 1].c == ' ' || items[end - 1].c == 0x3000)) --end;
    for (size_t i = 0; i < end; ++i) w += items[i].advance;
    return w;
  }
};

// Needs i inside the text. For the bytes C3 A9, extra is 1: 0xC3 & 0x1F = 3, then 3 << 6 | 0x29 =
// 0xE9.
char32_t DecodeOne(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  // A bad or cut-off sequence costs one byte and yields the replacement character, so the caller's
  // loop still moves on.
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return c;
}

// Reads one <tag> at `i`; false leaves it to be shown as text.
bool ReadTag(std::string_view text, size_t& i, const TextLayoutInput& in, std::vector<float>& sizes,
             std::vector<Vec4>& colors) {
  const size_t close = text.find('>', i);
  if (close == std::string_view::npos) return false;
  const std::string_view tag = text.substr(i + 1, close - i - 1);
  // The base entry stays on its stack, so back() is valid; a closing tag with nothing open falls
  // through and is shown as text.
  if (tag == "/size" && sizes.size() > 1) {
    sizes.pop_back();
  } else if (tag == "/color" && colors.size() > 1) {
    colors.pop_back();
  } else if (tag.starts_with("size=")) {
    std::string_view value = tag.substr(5);
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ptr != value.data() + value.size())
      return false;
    // A percentage is of the text's base size, not of the enclosing tag: with base 40, 50% inside
    // 200% gives 20.
    sizes.push_back(percent ? in.size * number / 100 : number);
  } else if (tag.starts_with("color=")) {
    const std::string_view value = tag.substr(6);
    std::optional<Vec4> color = ParseHexColor(value);
    if (!color && in.namedColor) color = in.namedColor(value);
    if (!color) return false;
    colors.push_back(*color);
  } else {
    return false;
  }
  i = close + 1;
  return true;
}

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}

// Scripts written without spaces between words: a line may break between any two.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

// Marks that must not start a line, and ones that must not end it.
bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"、。，．！？）」』】〕〉》・：；ー～…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!),.:;?]}％";
  return kMarks.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
  static constexpr std::u32string_view kMarks = U"（「『【〔〈《([{＄";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Runs read as one word inside text without spaces: katakana words with their long vowel
// marks (ゲーム), and full-width letters and figures.
int WordRun(char32_t c) {
  if ((c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
      (c >= 0xFF66 && c <= 0xFF9F))
    return 1;
  if ((c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A)) return 2;
  return 0;
}

// Needs i > 0. Spaces stay with the line before, and a break after them is allowed. In ゲーム all
// three characters share run 1, so it holds together, while B followed by 漢 may break.
bool CanBreakBefore(const std::vector<Item>& items, size_t i) {
  const char32_t prev = items[i - 1].c;
  const char32_t cur = items[i].c;
  if (IsSpace(cur)) return false;
  if (IsSpace(prev)) return true;
  if (WordRun(prev) != 0 && WordRun(prev) == WordRun(cur)) return false;
  return (BreaksAnywhere(prev) || BreaksAnywhere(cur)) && !NoLineStart(cur) && !NoLineEnd(prev);
}

Item Shape(char32_t c, Font& primary, float size, Vec4 color, int index, int& missing) {
  Item item{c, &primary, 0, 0, size, color, index};
  if (c == '\n') return item;
  item.glyph = primary.GlyphIndex(c);
  // The first fallback that has the glyph wins; with none, the primary font's glyph 0 is kept and,
  // unless it is a space, counted as missing.
  for (size_t k = 0; item.glyph == 0 && k < primary.fallbacks.size(); ++k)
    if (const uint32_t g = primary.fallbacks[k]->GlyphIndex(c)) {
      item.font = primary.fallbacks[k];
      item.glyph = g;
    }
  if (item.glyph == 0 && !IsSpace(c)) ++missing;
  item.advance = item.font->Advance(item.glyph) * size;
  return item;
}

std::vector<Item> ShapeAll(const TextLayoutInput& in, int& characters, int& missing) {
  std::vector<Item> items;
  std::vector<float> sizes{in.size};
  std::vector<Vec4> colors{in.color};
  const std::string_view text = in.text;
  for (size_t i = 0; i < text.size();) {
    if (in.richText && text[i] == '<' && ReadTag(text, i, in, sizes, colors)) continue;
    const char32_t c = DecodeOne(text, i);
    if (c == '\r') continue;
    // Newlines take an index as well; tags and carriage returns do not.
    Item item = Shape(c, *in.font, sizes.back(), colors.back(), characters++, missing);
    if (!items.empty()) {
      Item& prev = items.back();
      if (prev.font == item.font && prev.size == item.size)
        prev.advance += prev.font->Kerning(prev.glyph, item.glyph) * prev.size;
    }
    items.push_back(item);
  }
  return items;
}

// A wrapped text's last line is not left with one character: the line before gives it its
// last break's worth, where that still fits.
void KeepLastLineCompany(std::vector<Line>& lines, float maxWidth) {
  if (lines.size() < 2) return;
  Line& last = lines.back();
  const auto ink =
      std::count_if(last.items.begin(), last.items.end(), [](const Item& item) { return !IsSpace(item.c); });
  if (ink != 1) return;
  Line& before = lines[lines.size() - 2];
  std::vector<Item> joined = before.items;
  joined.insert(joined.end(), last.items.begin(), last.items.end());
  // The line before ended by wrapping, so it has at least one item and the subtraction cannot pass
  // below zero. "aaa bbb " and "c" become "aaa " and "bbb c".
  for (size_t k = before.items.size() - 1; k > 0; --k) {
    if (!CanBreakBefore(joined, k)) continue;
    Line moved{{joined.begin() + static_cast<std::ptrdiff_t>(k), joined.end()}};
    // Only the last break is tried; if the result is too wide, both lines stay as they were.
    if (moved.Width() > maxWidth + 0.01f) return;
    before.items.resize(k);
    last = std::move(moved);
    return;
  }
}

// A newline at the very end opens one more, empty line, so "a" and a newline give two lines.
std::vector<Line> BreakLines(const std::vector<Item>& items, bool wrap, float maxWidth) {
  std::vector<Line> lines;
  bool lastWrapped = false;  // the line before the current one ended by wrapping
  size_t start = 0;
  while (true) {
    float width = 0;
    size_t breakAt = 0;
    size_t i = start;
    size_t next = items.size();
    bool wrapped = false;
    for (; i < items.size(); ++i) {
      const Item& item = items[i];
      if (item.c == '\n') break;
      if (i > start && CanBreakBefore(items, i)) breakAt = i;
      // Spaces do not trigger a wrap, and a line's first item is taken even when too wide, so each
      // round consumes something. The 0.01 absorbs rounding in the sums.
      if (wrap && i > start && !IsSpace(item.c) && width + item.advance > maxWidth + 0.01f) {
        // With no break found in the line, the word is cut where it overflows.
        i = breakAt > start ? breakAt : i;
        wrapped = true;
        break;
      }
      width += item.advance;
    }
    lines.push_back({{items.begin() + static_cast<std::ptrdiff_t>(start),
                      items.begin() + static_cast<std::ptrdiff_t>(i)}});
    if (i >= items.size()) {
      if (lastWrapped) KeepLastLineCompany(lines, maxWidth);
      break;
    }
    lastWrapped = wrapped;
    next = wrapped ? i : i + 1;
    // A wrapped line's spaces stay behind on the line before.
    if (wrapped)
      while (next < items.size() && IsSpace(items[next].c)) ++next;
    start = next;
  }
  return lines;
}

// The dots take the size, colour and index of `last`, so they are revealed together with that
// character. Three full stops stand in when neither the font nor its fallbacks have the single
// ellipsis.
void AddEllipsis(Line& line, const TextLayoutInput& in, float maxWidth, const Item& last) {
  int ignored = 0;
  Item dots = Shape(0x2026, *in.font, last.size, last.color, last.index, ignored);
  int count = 1;
  if (dots.glyph == 0) {
    dots = Shape('.', *in.font, last.size, last.color, last.index, ignored);
    count = 3;
  }
  // Items go until the dots fit; in a box narrower than the dots, these still stand alone.
  const float needed = dots.advance * count;
  while (!line.items.empty() && line.Width() + needed > maxWidth + 0.01f) line.items.pop_back();
  while (!line.items.empty() && IsSpace(line.items.back().c)) line.items.pop_back();
  for (int k = 0; k < count; ++k) line.items.push_back(dots);
}

// The largest item sets the height; an empty line has none and uses the base size, so blank lines
// keep their space.
float LineHeight(const Line& line, const TextLayoutInput& in) {
  float size = line.items.empty() ? in.size : 0;
  for (const Item& item : line.items) size = std::max(size, item.size);
  return (in.font->Ascender() - in.font->Descender()) * size * in.lineSpacing;
}

float LineSize(const Line& line, float fallback) {
  float size = line.items.empty() ? fallback : 0;
  for (const Item& item : line.items) size = std::max(size, item.size);
  return size;
}

}  // namespace

std::u32string TextLayout::CodePoints(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) out += DecodeOne(utf8, i);
  return out;
}

TextLayoutResult TextLayout::Lay(const TextLayoutInput& in) {
  TextLayoutResult out;
  const std::vector<Item> items = ShapeAll(in, out.characters, out.missingGlyphs);
  const float maxWidth = std::max(0.0f, in.box.Width());
  std::vector<Line> lines = BreakLines(items, in.wrap, maxWidth);

  if (in.overflow != TextOverflow::Overflow) {
    // Keep the lines that fit the box's height; always the first one.
    size_t keep = 1;
    float height = LineHeight(lines[0], in);
    while (keep < lines.size() && height + LineHeight(lines[keep], in) <= in.box.Height() + 0.5f)
      height += LineHeight(lines[keep++], in);
    if (keep < lines.size()) {
      out.truncated = true;
      const Item last = lines[keep - 1].items.empty() ? Item{} : lines[keep - 1].items.back();
      lines.resize(keep);
      if (in.overflow == TextOverflow::Ellipsis) AddEllipsis(lines.back(), in, maxWidth, last);
    }
    // Catches lines too wide on their own, such as unwrapped ones. Their width is above 0, so
    // back() has an item.
    if (in.overflow == TextOverflow::Ellipsis)
      for (Line& line : lines)
        if (line.Width() > maxWidth + 0.01f) {
          out.truncated = true;
          const Item last = line.items.back();
          AddEllipsis(line, in, maxWidth, last);
        }
  }

  float total = 0;
  for (const Line& line : lines) {
    total += LineHeight(line, in);
    out.extent.x = std::max(out.extent.x, line.Width());
  }
  out.extent.y = total;
  out.lines = static_cast<int>(lines.size());

  // A y share of 1 means the top. For a box from 0 to 100, a block 40 high and a share of 0.5, top
  // is 100 - 60 * 0.5 = 70; at 0.5 a block taller than the box sticks out evenly at both ends.
  const Vec2 align = AlignmentFraction(in.alignment);
  // The top of the block: the box's top, middle or bottom minus the block's own share.
  float top = in.box.max.y - (in.box.Height() - total) * (1 - align.y);
  for (const Line& line : lines) {
    const float height = LineHeight(line, in);
    const float size = LineSize(line, in.size);
    const float ascent = in.font->Ascender() * size;
    const float descent = -in.font->Descender() * size;
    // Extra line spacing is split above and below: size 20, ascender 0.8, descender -0.2 and
    // spacing 1.5 give a height of 30 and a baseline 5 + 16 = 21 below top.
    const float baseline = top - (height - ascent - descent) * 0.5f - ascent;
    float x = in.box.min.x + (in.box.Width() - line.Width()) * align.x;
    for (const Item& item : line.items) {
      if (!IsSpace(item.c) && item.c != '\n')
        out.glyphs.push_back({item.font, item.glyph, {x, baseline}, item.size, item.color, item.index});
      x += item.advance;
    }
    top -= height;
  }
  return out;
}

// Without wrapping only newlines split the text, so this is the width of its widest line.
float TextLayout::PreferredWidth(TextLayoutInput in) {
  in.wrap = false;
  in.overflow = TextOverflow::Overflow;
  in.box = {Vec2(0), Vec2(0)};
  return Lay(in).extent.x;
}

float TextLayout::PreferredHeight(TextLayoutInput in, float width) {
  in.wrap = true;
  in.overflow = TextOverflow::Overflow;
  // The box height of 0 cuts nothing, because Overflow keeps every line.
  in.box = {Vec2(0), Vec2(width, 0)};
  return Lay(in).extent.y;
}

}  // namespace engine::ui
