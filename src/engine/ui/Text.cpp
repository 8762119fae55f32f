/*
 * Lays out a label on demand and writes its glyphs into a mesh. Input gathers the fields and the
 * theme's defaults; Laid compares them with the key of the last layout and runs TextLayout again
 * only when they differ. Populate draws that layout in up to three passes, for shadow, outline and
 * fill. The label's own colour is applied only there, so a new tint needs no new layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

BRISKTOR_COMPONENT(Text);

const TextStyle& Text::Style() {
  return Ctx().GetUi().GetTheme().Style(style);
}

float Text::EffectiveSize() {
  return fontSize > 0 ? fontSize : Style().size;
}

Font& Text::EffectiveFont() {
  return Ctx().GetUi().Fonts().Get(font.empty() ? Style().font : font);
}

TextLayoutInput Text::Input() {
  TextLayoutInput in;
  in.text = text;
  in.font = &EffectiveFont();
  in.size = EffectiveSize();
  in.color = Vec4(1);
  in.alignment = alignment;
  in.wrap = wrap;
  in.overflow = overflow;
  in.lineSpacing = lineSpacing;
  in.richText = richText;
  in.box = LocalRect();
  const Theme& theme = Ctx().GetUi().GetTheme();
  in.namedColor = [&theme](std::string_view name) { return theme.FindColor(name); };
  return in;
}

float Text::PreferredWidth() {
  const TextLayoutInput in = Input();
  // Fields that cannot change an unwrapped width, such as the box and the line spacing, stay at
  // fixed values, so resizing the rectangle keeps the cached width.
  Key key{text, in.font->Name(), in.size, 0, 0, {}, {}, false, richText, false, {}};
  if (preferredWidth_ < 0 || !(key == preferredKey_)) {
    preferredWidth_ = TextLayout::PreferredWidth(in);
    preferredKey_ = std::move(key);
  }
  return preferredWidth_;
}

float Text::PreferredHeight(float width) {
  return TextLayout::PreferredHeight(Input(), width);
}

float Text::FittedSize(TextLayoutInput in) {
  const float least = minFontSize > 0 ? std::min(minFontSize, in.size) : in.size * 0.5f;
  const float width = in.box.Width();
  if (!wrap) {
    // The line shrinks to the box's width and to its height alike.
    const float preferred = TextLayout::PreferredWidth(in);
    // PreferredHeight turns wrapping on, so an endless width keeps the line whole.
    const float tall = TextLayout::PreferredHeight(in, std::numeric_limits<float>::max());
    float fit = 1;
    // Width 200 in a box of 100 gives 0.5 and height 50 in 40 gives 0.8; the smaller wins, so size
    // 40 becomes 20.
    if (preferred > width && preferred > 0) fit = width / preferred;
    if (tall > in.box.Height() && tall > 0) fit = std::min(fit, in.box.Height() / tall);
    return fit < 1 ? std::max(least, in.size * fit) : in.size;
  }
  // Wrapping changes with the size, so the fit is searched in steps: 40, 36.8, 33.9 and on down.
  // The max makes the search end at the least size.
  while (in.size > least && TextLayout::PreferredHeight(in, width) > in.box.Height())
    in.size = std::max(least, in.size * 0.92f);
  return in.size;
}

const TextLayoutResult& Text::Laid() {
  TextLayoutInput in = Input();
  // The key takes the size before fitting; with the fitted one, a shrunk label would not match its
  // next input and would be laid out on every call.
  Key key{text, in.font->Name(), in.size, lineSpacing, minFontSize, in.box, alignment,
          wrap, richText,        bestFit, overflow};
  if (!laidOut_ || !(key == key_)) {
    if (bestFit) in.size = FittedSize(in);
    shownSize_ = in.size;
    laid_ = TextLayout::Lay(in);
    key_ = std::move(key);
    laidOut_ = true;
  }
  return laid_;
}

void Text::Populate(UiMesh& mesh, const DrawContext& context) {
  const TextLayoutResult& laid = Laid();
  const TextStyle& look = Style();
  const float ppu = context.pixelsPerUnit;
  const float outline = outlineWidth >= 0 ? outlineWidth : look.outline;
  // A thin outline still gets one pixel: 0.2 units at 2 pixels per unit round to 0 and become 1.
  const int outlinePixels = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * ppu))) : 0;
  const Vec4 outlineTint = outlineColor.a >= 0 ? outlineColor : look.outlineColor;
  const Vec4 fillTint = look.color * color;
  GlyphCache& glyphs = context.ui.Glyphs();
  const engine::Image* atlas = context.ui.AtlasTexture();

  const auto pass = [&](int outlineOf, Vec2 offset, const Vec4* tint) {
    for (const PlacedGlyph& g : laid.glyphs) {
      // Hidden characters are skipped only here, after layout, so the text already revealed does
      // not move as more appears.
      if (maxVisibleCharacters >= 0 && g.character >= maxVisibleCharacters) continue;
      const int pixels = std::max(1, static_cast<int>(std::lround(g.size * ppu)));
      const GlyphCache::Entry* e = glyphs.Get(*g.font, g.glyph, pixels, outlineOf);
      if (!e) {
        context.ui.NoteAtlasFull();
        return;
      }
      if (e->width == 0) continue;
      const Vec2 min = g.pen + offset + Vec2(e->left, e->top - e->height) / ppu;
      const Rect quad{min, min + Vec2(e->width, e->height) / ppu};
      // Shadow and outline take only the alpha of the label's colour, so they fade with it but
      // keep their own hue.
      const Vec4 c = tint ? Vec4(Vec3(*tint), tint->a * color.a) : g.color * fillTint;
      mesh.Quad(atlas, quad, {e->x, e->y + e->height}, {e->x + e->width, e->y}, c);
    }
  };

  mesh.SetPixelSnap(context.pixelExact);
  if (look.shadow != Vec2(0) && look.shadowColor.a > 0) pass(outlinePixels, look.shadow, &look.shadowColor);
  if (outlinePixels > 0 && outlineTint.a > 0) pass(outlinePixels, Vec2(0), &outlineTint);
  pass(0, Vec2(0), nullptr);
  mesh.SetPixelSnap(false);
}

}  // namespace engine::ui
