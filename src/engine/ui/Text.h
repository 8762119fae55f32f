#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Font;
struct TextStyle;

// A label in the object's rectangle, drawn in a theme style (font, size, fill, thick
// outline, drop shadow). Fields left at 0 / -1 take the style's value; `color` tints the
// style's fill. Labels are decorative by default: they take no pointer hits.
class Text : public Graphic {
 public:
  std::string text;
  std::string style = "body";
  std::string font;  // a theme font ("latin", "jp", "kr", "tc"), else the style's
  float fontSize = 0;
  Alignment alignment = Alignment::MiddleCenter;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  float lineSpacing = 1;
  int maxVisibleCharacters = -1;  // all when negative
  bool richText = true;
  // The rectangle's width follows the text (for layouts of icon and label).
  bool fitWidth = false;
  // Text too big for the rectangle shrinks, down to `minFontSize` (half size when 0).
  bool bestFit = false;
  float minFontSize = 0;
  float outlineWidth = -1;
  Vec4 outlineColor{-1};

  Text() { raycastTarget = false; }

  void SetText(std::string value) { text = std::move(value); }
  // Per-label font swap, for a language whose script the style's font lacks.
  void SetFont(std::string name) { font = std::move(name); }
  float PreferredWidth();
  float PreferredHeight(float width);
  // Code points shown, tags left out: the end for maxVisibleCharacters.
  int CharacterCount() { return Laid().characters; }
  // The layout in the current rectangle.
  const TextLayoutResult& Laid();
  // The size set or styled, and the size shown after shrinking to fit.
  float EffectiveSize();
  float ShownSize() { return Laid(), shownSize_; }
  Font& EffectiveFont();

  void Populate(UiMesh& mesh, const DrawContext& context) override;

 private:
  const TextStyle& Style();
  TextLayoutInput Input();

  float FittedSize(TextLayoutInput in);

  struct Key {
    std::string text, font;
    float size = 0, lineSpacing = 0, minFontSize = 0;
    Rect box;
    Alignment alignment{};
    bool wrap = false, richText = false, bestFit = false;
    TextOverflow overflow{};
    bool operator==(const Key&) const = default;
  };
  Key key_;
  bool laidOut_ = false;
  TextLayoutResult laid_;
  float shownSize_ = 0;
  Key preferredKey_;
  float preferredWidth_ = -1;

  BOOST_DESCRIBE_CLASS(Text, (Graphic),
                       (text, style, font, fontSize, alignment, wrap, overflow, lineSpacing,
                        maxVisibleCharacters, richText, fitWidth, bestFit, minFontSize, outlineWidth,
                        outlineColor),
                       (), ())
};

}  // namespace engine::ui
