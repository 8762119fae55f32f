#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A laid-out UI tree measured as a player reads it on the screen (pixels, origin bottom left):
// every label whole, in its box and clear of other labels and icons, and nothing drawn beyond
// the screen's edge. Only what is drawn counts: active, not faded out, inside its masks.
namespace uifit {

using engine::ui::Rect;

struct Drawn {
  engine::Object* object = nullptr;
  Rect rect;  // on screen, cut by the masks above
  Rect full;  // on screen, uncut
  Rect ink;   // a label's lines on screen
  bool label = false;
  bool icon = false;
};

inline Rect Bounds(const engine::Object& object, const Rect& local) {
  const engine::Vec3 corners[4] = {
      object.TransformPoint({local.min, 0}), object.TransformPoint({local.min.x, local.max.y, 0}),
      object.TransformPoint({local.max, 0}), object.TransformPoint({local.max.x, local.min.y, 0})};
  Rect out{engine::Vec2(corners[0]), engine::Vec2(corners[0])};
  for (const engine::Vec3& c : corners) {
    out.min = glm::min(out.min, engine::Vec2(c));
    out.max = glm::max(out.max, engine::Vec2(c));
  }
  return out;
}

// The glyphs' own ink in the label's space, without outline or shadow.
inline Rect InkOf(engine::ui::Text& text) {
  constexpr int kPixels = 64;
  std::optional<Rect> ink;
  for (const engine::ui::PlacedGlyph& g : text.Laid().glyphs) {
    if (text.maxVisibleCharacters >= 0 && g.character >= text.maxVisibleCharacters) continue;
    const engine::ui::GlyphBitmap bitmap = g.font->Rasterize(g.glyph, kPixels, 0);
    if (bitmap.width == 0 || bitmap.height == 0) continue;
    const float unit = g.size / kPixels;
    const Rect box{g.pen + engine::Vec2(bitmap.left, bitmap.top - bitmap.height) * unit,
                   g.pen + engine::Vec2(bitmap.left + bitmap.width, bitmap.top) * unit};
    ink = ink ? Rect{glm::min(ink->min, box.min), glm::max(ink->max, box.max)} : box;
  }
  return ink.value_or(Rect{});
}

inline Rect Cut(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool Overlap(const Rect& a, const Rect& b, float slack = 1) {
  return a.min.x + slack < b.max.x && b.min.x + slack < a.max.x && a.min.y + slack < b.max.y &&
         b.min.y + slack < a.max.y;
}

inline std::string PathOf(const engine::Object& object) {
  std::string path = object.Name();
  for (const engine::Object* up = object.Parent(); up && up->Parent(); up = up->Parent())
    path = up->Name() + "/" + path;
  return path;
}

inline bool IsAncestor(const engine::Object& up, const engine::Object& of) {
  for (const engine::Object* at = of.Parent(); at; at = at->Parent())
    if (at == &up) return true;
  return false;
}

inline void Collect(engine::Object& object, float alpha, std::optional<Rect> clip, std::vector<Drawn>& out) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto* group = object.Get<engine::ui::CanvasGroup>(); group && group->Enabled())
    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
  if (alpha < 0.02f) return;
  const auto* rt = object.Get<engine::ui::RectTransform>();
  if (rt) {
    const Rect rect = Bounds(object, rt->LocalRect());
    Drawn drawn{&object, clip ? Cut(rect, *clip) : rect, rect, {}, false, false};
    bool shown = false;
    if (auto* text = object.Get<engine::ui::Text>(); text && text->Enabled() && text->color.a > 0.02f) {
      shown = !text->text.empty();
      drawn.label = shown;
      drawn.ink = Bounds(object, InkOf(*text));
      if (clip) drawn.ink = Cut(drawn.ink, *clip);
    } else if (auto* image = object.Get<engine::ui::Image>();
               image && image->Enabled() && image->color.a > 0.02f) {
      shown = true;
      // Pictures of things and glyph icons, as opposed to panels, bars, lights and backdrops. A
      // pointing finger lies over what it points at.
      drawn.icon = (image->sprite.rfind("icons/", 0) == 0 || image->sprite.rfind("Icons/", 0) == 0 ||
                    (image->sprite.empty() && image->CurrentSprite() != nullptr)) &&
                   image->sprite != "icons/finger";
    }
    if (shown && !drawn.rect.Empty()) out.push_back(drawn);
    if (const auto* mask = object.Get<engine::ui::Mask>(); mask && mask->Enabled() && !mask->inverse)
      clip = clip ? Cut(*clip, rect) : rect;
  }
  for (engine::Object* child : object.Children()) Collect(*child, alpha, clip, out);
}

inline std::vector<Drawn> Drawing(engine::Object& root) {
  std::vector<Drawn> out;
  Collect(root, 1, std::nullopt, out);
  return out;
}

// How many glyphs stand on a laid-out text's last line.
inline int LastLineGlyphs(const engine::ui::TextLayoutResult& laid) {
  if (laid.glyphs.empty()) return 0;
  float lowest = laid.glyphs.front().pen.y;
  for (const engine::ui::PlacedGlyph& g : laid.glyphs) lowest = std::min(lowest, g.pen.y);
  return static_cast<int>(std::count_if(laid.glyphs.begin(), laid.glyphs.end(),
                                        [&](const auto& g) { return g.pen.y < lowest + g.size * 0.5f; }));
}

// Every label whole: each glyph drawn, nothing cut, inside its box, not shrunk past reading.
inline void ExpectLabelsWhole(engine::Object& root) {
  std::vector<engine::ui::Text*> texts;
  root.CollectInChildren(texts);
  for (engine::ui::Text* text : texts) {
    if (!text->GetObject().ActiveInHierarchy() || !text->Enabled()) continue;
    SCOPED_TRACE(PathOf(text->GetObject()) + ": " + text->text);
    EXPECT_EQ(text->text.find("not found"), std::string::npos);
    const engine::ui::TextLayoutResult& laid = text->Laid();
    EXPECT_EQ(laid.missingGlyphs, 0);
    EXPECT_FALSE(laid.truncated);
    EXPECT_LE(laid.extent.x, text->LocalRect().Size().x + 0.5f);
    EXPECT_LE(laid.extent.y, text->LocalRect().Size().y + 0.5f);
    EXPECT_GE(text->ShownSize(), text->EffectiveSize() * 0.6f) << "shrunk too far to read";
    if (laid.lines > 1) {
      EXPECT_GE(LastLineGlyphs(laid), 2) << "one character left alone on the last line";
    }
  }
}

// Nothing drawn beyond the screen, apart from backdrops and bands that run across it from edge
// to edge.
inline void ExpectOnScreen(engine::Object& root, engine::Vec2 screen) {
  const Rect whole{engine::Vec2(0), screen};
  for (const Drawn& d : Drawing(root)) {
    if ((d.rect.min.x <= 0 && d.rect.max.x >= screen.x) || (d.rect.min.y <= 0 && d.rect.max.y >= screen.y))
      continue;
    SCOPED_TRACE(PathOf(*d.object));
    EXPECT_GE(d.rect.min.x, whole.min.x - 1);
    EXPECT_GE(d.rect.min.y, whole.min.y - 1);
    EXPECT_LE(d.rect.max.x, whole.max.x + 1);
    EXPECT_LE(d.rect.max.y, whole.max.y + 1);
  }
}

// No label runs into another label or into an icon that is not behind it.
inline void ExpectLabelsApart(engine::Object& root) {
  const std::vector<Drawn> drawn = Drawing(root);
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (!drawn[i].label) continue;
    for (size_t j = 0; j < drawn.size(); ++j) {
      const Drawn& other = drawn[j];
      if (i == j || !(other.label ? j > i : other.icon) || IsAncestor(*other.object, *drawn[i].object))
        continue;
      EXPECT_FALSE(Overlap(drawn[i].ink, other.label ? other.ink : other.rect))
          << PathOf(*drawn[i].object) << " runs into " << PathOf(*other.object);
    }
  }
}

// Nothing drawn after a label hides a part of it.
inline void ExpectLabelsUncovered(engine::Object& root) {
  const std::vector<Drawn> drawn = Drawing(root);
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (!drawn[i].label) continue;
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      if (IsAncestor(*drawn[i].object, *drawn[j].object)) continue;
      EXPECT_FALSE(Overlap(drawn[i].ink, drawn[j].label ? drawn[j].ink : drawn[j].rect))
          << PathOf(*drawn[i].object) << " is covered by " << PathOf(*drawn[j].object);
    }
  }
}

// Two parts of a screen shown together keep clear of each other: nothing drawn in one lies over
// anything drawn in the other.
inline void ExpectApart(engine::Object& one, engine::Object& other) {
  const std::vector<Drawn> theirs = Drawing(other);
  for (const Drawn& mine : Drawing(one))
    for (const Drawn& their : theirs)
      EXPECT_FALSE(Overlap(mine.label ? mine.ink : mine.rect, their.label ? their.ink : their.rect))
          << PathOf(*mine.object) << " lies over " << PathOf(*their.object);
}

// A masked list at rest shows whole things: nothing peeks in at its edge as a sliver of a row.
inline void ExpectNothingCutByMasks(engine::Object& root) {
  for (const Drawn& d : Drawing(root)) {
    const engine::Vec2 lost = (d.rect.min - d.full.min) + (d.full.max - d.rect.max);
    EXPECT_LE(std::max(lost.x, lost.y), 1.0f) << PathOf(*d.object) << " is cut by a mask";
  }
}

// The pointing fingers drawn in a tree.
inline int FingersShown(engine::Object& root) {
  int count = 0;
  for (const Drawn& d : Drawing(root))
    if (const auto* image = d.object->Get<engine::ui::Image>(); image && image->sprite == "icons/finger")
      ++count;
  return count;
}

// Every picture is taken in each language on a small phone, a tall phone and a 3:4 tablet.
using Screen = std::pair<int, int>;
using LanguageAndScreen = std::tuple<const char*, Screen>;

inline auto LanguagesAndScreens() {
  return ::testing::Combine(::testing::Values("en", "ja", "ko", "zh-Hant"),
                            ::testing::Values(Screen{540, 1170}, Screen{720, 1280}, Screen{768, 1024}));
}

inline std::string CaseName(const ::testing::TestParamInfo<LanguageAndScreen>& info) {
  const Screen screen = std::get<1>(info.param);
  return std::string(std::get<0>(info.param)).substr(0, 2) + "_" + std::to_string(screen.first) + "x" +
         std::to_string(screen.second);
}

}  // namespace uifit
