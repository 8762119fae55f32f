/*
 * Checks text from layout to drawn vertices: line breaking in several scripts, font fallback,
 * measuring, overflow and character reveal. Most tests fill a layout input with In and read the
 * glyphs, line count and extent that TextLayout returns, without any canvas. The last parts put a
 * Text on a canvas and run frames, to see the same results reach its rectangle and the draw list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "UiTestKit.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"
#include "support/Utf8.h"

namespace {

using namespace uitest;
using engine::Vec2;
using engine::ui::Rect;
using engine::ui::TextLayout;
using engine::ui::TextLayoutInput;
using engine::ui::TextLayoutResult;
using engine::ui::TextOverflow;

// The default width is so large that nothing wraps. The box hangs down from y = 0, since y grows
// upwards, so a test limits the height by raising box.min.y.
TextLayoutInput In(engine::Context& ctx, std::string_view text, const char* font, float width = 1e6f) {
  TextLayoutInput in;
  in.text = text;
  in.font = &ctx.GetUi().Fonts().Get(font);
  in.size = 50;
  in.alignment = engine::ui::Alignment::UpperLeft;
  in.box = {{0, -1000}, {width, 0}};
  return in;
}

// The shown text's character indices per line, top line first.
std::vector<std::vector<int>> Lines(const TextLayoutResult& laid) {
  // Glyphs are grouped by exact baseline, which relies on all glyphs of a line sharing one pen.y.
  // The descending order puts the top line first.
  std::map<float, std::vector<int>, std::greater<>> byBaseline;
  for (const auto& g : laid.glyphs) byBaseline[g.pen.y].push_back(g.character);
  std::vector<std::vector<int>> lines;
  for (auto& [y, chars] : byBaseline) lines.push_back(chars);
  return lines;
}

TEST(Text, WrapsLatinAtSpacesAndCjkBetweenCharacters) {
  engine::Context ctx({}, {});
  struct Case {
    const char* font;
    std::string text;
    float width;
  };
  const Case cases[] = {
      {"latin", "The quick brown fox jumps over the lazy dog near the river bank", 300},
      {"jp", "設定を保存しました。ゲームを再開します。「はい」を押してください。", 330},
      {"jp", "セーブデータが壊れていたため別に保管しました。新しいゲームを始めます。", 710},
      {"jp", "セーブデータが壊れていたため別に保管しました。新しいゲームを始めます。", 460},
      {"tc", "設定已儲存，遊戲將繼續。請按「確定」。", 300},
      {"kr", "설정을 저장했습니다. 게임을 다시 시작합니다.", 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TextLayoutInput in = In(ctx, c.text, c.font, c.width);
    const TextLayoutResult laid = TextLayout::Lay(in);
    // Glyphs refer to characters, not bytes, so the text is decoded before it is indexed.
    const std::u32string chars = testing_support::DecodeUtf8(c.text);
    EXPECT_EQ(laid.missingGlyphs, 0);
    EXPECT_GT(laid.lines, 1);
    EXPECT_LE(laid.extent.x, c.width);
    const auto lines = Lines(laid);
    // Starts at the second line, as the first has no break before it; this also keeps front() - 1
    // from going negative.
    for (size_t i = 1; i < lines.size(); ++i) {
      const char32_t first = chars[static_cast<size_t>(lines[i].front())];
      const char32_t before = chars[static_cast<size_t>(lines[i].front() - 1)];
      // Closing punctuation may not start a line, and an opening bracket may not end one.
      EXPECT_EQ(std::u32string(U"。、，」！？").find(first), std::u32string::npos);
      EXPECT_NE(before, U'「');
      // Katakana words stay whole (ゲーム, never ゲー|ム).
      const auto katakana = [](char32_t k) { return k == U'ー' || (k >= U'ァ' && k <= U'ヺ'); };
      EXPECT_FALSE(katakana(before) && katakana(first)) << lines[i].front();
      // Words written with spaces stay whole.
      if (std::string(c.font) != "jp" && std::string(c.font) != "tc") {
        // The space at the break is looked up in the source text, so it is found even if the line
        // itself has no glyph for it.
        EXPECT_EQ(before, U' ');
      }
    }
  }
}

// A wrapped label never leaves one character alone on its last line; a line broken by hand
// keeps its break.
TEST(Text, TheLastLineOfAWrappedTextIsNeverOneCharacter) {
  engine::Context ctx({}, {});
  // A box just too narrow for the whole text on one line.
  const float width = TextLayout::PreferredWidth(In(ctx, "南の橋を架けよう", "jp")) - 5;
  struct Case {
    std::string text;
    size_t lastLine;
  };
  // Seven of the eight characters would fit, leaving one alone, so a second one moves down with
  // it. In the other text the break is written by hand after the seventh, and the single character
  // stays.
  const Case cases[] = {{"南の橋を架けよう", 2}, {"南の橋を架けよ\nう", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TextLayoutResult laid = TextLayout::Lay(In(ctx, c.text, "jp", width));
    const auto lines = Lines(laid);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back().size(), c.lastLine);
    EXPECT_LE(laid.extent.x, width);
  }
}

TEST(Text, FallsBackToCjkFacesAndReportsWhatNoFaceHas) {
  engine::Context ctx({}, {});
  engine::ui::FontLibrary& fonts = ctx.GetUi().Fonts();
  const TextLayoutResult mixed = TextLayout::Lay(In(ctx, "Settings 設定 설정", "latin"));
  EXPECT_EQ(mixed.missingGlyphs, 0);
  // Each glyph carries the face it came from: the asked-for font for Latin letters, another one
  // for the Hangul at the end.
  EXPECT_EQ(mixed.glyphs.front().font, &fonts.Get("latin"));
  EXPECT_NE(mixed.glyphs.back().font, &fonts.Get("latin"));
  EXPECT_EQ(TextLayout::Lay(In(ctx, "\xF0\x9F\x9B\xB8", "latin")).missingGlyphs,
            1);  // no face draws a flying saucer

  // Defining a font with a bad path must not throw; the failure belongs to the first Get, and its
  // message has to name the file.
  fonts.Define("broken", {"/no/such/Font.otf", 0, 1, {}});
  try {
    fonts.Get("broken");
    FAIL() << "a missing font file must throw";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/Font.otf"), std::string::npos);
  }
}

TEST(Text, PreferredWidthFollowsTheLongestLineAndRichSizes) {
  engine::Context ctx({}, {});
  const float hi = TextLayout::PreferredWidth(In(ctx, "Hi", "latin"));
  EXPECT_GT(hi, 0);
  // The base size is 50, so an absolute 100 and a relative 200% both double the width.
  EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(In(ctx, "<size=100>Hi</size>", "latin")), 2 * hi);
  EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(In(ctx, "<size=200%>Hi</size>", "latin")), 2 * hi);
  // The widest line counts, not the sum, and colour tags add no width.
  EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(In(ctx, "Hi\n<color=#ff0000>Hi</color>", "latin")), hi);
  const float wide = TextLayout::PreferredWidth(In(ctx, "Hello there", "latin"));
  // The box width of 10 has no say in the preferred width.
  EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(In(ctx, "Hello there", "latin", 10)), wide);
  // At half its width the text has to wrap, so it needs more height.
  EXPECT_GT(TextLayout::PreferredHeight(In(ctx, "Hello there", "latin"), wide / 2),
            TextLayout::PreferredHeight(In(ctx, "Hello there", "latin"), wide));

  // A label that fits its width to the text.
  Object& canvas = MakeCanvas(ctx, "Canvas");
  Object& label = canvas.CreateChild("Label");
  Place(label, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(10, 80));
  auto& text = label.Add<engine::ui::Text>();
  text.text = "Hello there";
  text.fontSize = 50;
  text.fitWidth = true;
  ctx.Frame(1 / 60.f);
  // Fitting replaces the width of 10 given above with the measured one.
  EXPECT_FLOAT_EQ(label.Get<engine::ui::RectTransform>()->Size().x, wide);
  EXPECT_EQ(text.CharacterCount(), 11);
}

TEST(Text, EllipsisAndTruncateKeepTextInsideItsBox) {
  engine::Context ctx({}, {});
  TextLayoutInput in = In(ctx, "A label much too long for its little box", "latin", 260);
  in.box.min.y = -70;  // room for one line
  in.overflow = TextOverflow::Ellipsis;
  // Without wrapping the text is cut at the right edge; with wrapping, further down, it is cut by
  // the height. Both must end in the ellipsis.
  in.wrap = false;
  TextLayoutResult laid = TextLayout::Lay(in);
  EXPECT_TRUE(laid.truncated);
  EXPECT_LE(laid.extent.x, 260);
  EXPECT_EQ(laid.glyphs.back().glyph, in.font->GlyphIndex(U'…'));
  in.wrap = true;
  laid = TextLayout::Lay(in);
  EXPECT_EQ(laid.lines, 1);
  EXPECT_EQ(laid.glyphs.back().glyph, in.font->GlyphIndex(U'…'));
  in.overflow = TextOverflow::Truncate;
  // Twice the height of before makes room for two lines; truncating drops the rest without a mark.
  in.box.min.y = -140;
  laid = TextLayout::Lay(in);
  EXPECT_EQ(laid.lines, 2);
  EXPECT_NE(laid.glyphs.back().glyph, in.font->GlyphIndex(U'…'));
}

TEST(Text, DrawsOutlinedGlyphsOnWholePixelsAndRevealsCharacters) {
  engine::Context ctx({}, {});
  Object& canvas = MakeCanvas(ctx, "Canvas");
  Object& label = canvas.CreateChild("Label");
  // The fractional offset puts the label between pixels (3.3 units are 2.475 pixels), so whole
  // vertex positions below can only come from snapping.
  Place(label, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(3.3f, 1.1f), Vec2(600, 100));
  auto& text = label.Add<engine::ui::Text>();
  text.style = "title";  // fill, outline and shadow
  text.text = "Go <color=#ff0000>now</color>";
  const auto draw = [&] {
    ctx.Frame(1 / 60.f);
    return ctx.GetUi().BuildDrawList();
  };
  engine::DrawList2D list = draw();
  // "Go now" has six characters, but the space draws nothing.
  EXPECT_EQ(list.vertices.size(), 5u * 3 * 4);  // five glyphs, three quads each
  for (const auto& v : list.vertices) {
    EXPECT_FLOAT_EQ(v.position.x, std::round(v.position.x));
    EXPECT_FLOAT_EQ(v.position.y, std::round(v.position.y));
  }
  // Red sits in the lowest byte and alpha in the highest. The last vertex has the tag's colour, so
  // the fill comes after the outline and shadow and lies on top.
  const uint32_t red = 0xFF0000FFu;
  EXPECT_EQ(list.vertices.back().color, red);
  text.maxVisibleCharacters = 4;  // "Go n"
  // The space uses up one of the four visible characters, which leaves three glyphs to draw.
  EXPECT_EQ(draw().vertices.size(), 3u * 3 * 4);
}

}  // namespace
