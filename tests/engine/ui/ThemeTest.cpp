/*
 * Paints small sprites from JSON recipes into a texture atlas, then reads single pixels back to
 * see whether shapes, outlines and named colours came out right. Broken recipes go through the
 * same theme, and the text of the thrown error is compared in full, since it has to lead a content
 * author to the faulty entry. The remaining tests take the theme from a running Context and check
 * the sprites that theme really holds, by name and by folder.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/assets/ContentError.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextureAtlas.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Json;
using engine::ui::Theme;

struct Texel {
  uint8_t r, g, b, a;
};

// Rows in the image count from the top, while the tests count from the bottom as recipes and
// layouts do, so the row is flipped inside the sprite's own rectangle. In a 40 high sprite, 1 from
// the bottom is row 38 of the sprite. Each pixel takes four bytes, hence the factor at the end.
Texel At(const engine::ui::Sprite& s, int x, int yFromBottom) {
  const auto& image = *s.texture;
  const size_t i = (static_cast<size_t>(s.y + s.height - 1 - yFromBottom) * image.width + s.x + x) * 4;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}

TEST(Theme, PaintsSpritesFromRecipesAndNamesWhereARecipeIsWrong) {
  engine::ui::FontLibrary fonts;
  engine::ui::TextureAtlas atlas(256, 256, 256);
  Theme theme(fonts, atlas);
  const std::string file = "content/ui/theme.json";
  theme.Load(Json::parse(R"({
    "colors": {"ink": "#102030", "paper": "ink"},
    "sprites": {
      "icons/dot": {"size": [40, 40], "layers": [
        {"shape": "circle", "center": [20, 20], "radius": 12, "color": "#ff0000", "outline": 4,
         "outlineColor": "paper"}]},
      "icons/bar": {"size": [30, 10], "slice": [5, 5, 5, 5], "layers": [
        {"shape": "roundRect", "rect": [0, 0, 30, 10], "radius": 5, "color": "#ffffff80"}]}
    }})"),
             file);
  const auto dot = theme.FindSprite("icons/dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->NativeSize(), engine::Vec2(40));
  // The circle has radius 12 around (20, 20) and its outline adds 4 more, so the ring covers
  // distances 12 to 16. The point (34, 20) lies about 14 out and hits the ring; (1, 1) lies about
  // 27 out and must stay clear.
  const Texel centre = At(*dot, 20, 20), ring = At(*dot, 34, 20), corner = At(*dot, 1, 1);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.a, 255);
  EXPECT_EQ(ring.r, 0x10);  // the outline, in a colour named after another
  EXPECT_EQ(ring.a, 255);
  EXPECT_EQ(corner.a, 0);
  EXPECT_EQ(At(*theme.FindSprite("icons/bar"), 15, 5).a, 128);
  EXPECT_EQ(theme.FindSprite("icons/bar")->border, engine::Vec4(5));
  EXPECT_EQ(theme.SpritesIn("icons").size(), 2u);
  // A folder has to match as a whole name; a mere prefix of "icons" finds nothing.
  EXPECT_TRUE(theme.SpritesIn("ico").empty());

  // Gives the message as a string, so a recipe that is wrongly accepted shows up as "no error" in
  // the comparison.
  const auto failure = [&](const char* text) {
    try {
      theme.Load(Json::parse(text), file);
    } catch (const engine::ContentError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(failure(R"({"sprites": {"x": {"size": [8, 8], "layers": [{"shape": "blob"}]}}})"),
            "content/ui/theme.json: /sprites/x/layers/0/shape: unknown shape \"blob\"");
  EXPECT_EQ(failure(R"({"sprites": {"x": {"size": [8, 8], "layers": [{"shape": "circle", "center": [4, 4],
            "radius": 3, "color": "mauve"}]}}})"),
            "content/ui/theme.json: /sprites/x/layers/0/color: unknown colour \"mauve\"");
  EXPECT_EQ(failure(R"({"textStyles": {"title": {"font": "gothic"}}})"),
            "content/ui/theme.json: /textStyles/title/font: unknown font \"gothic\"");
}

TEST(Theme, TheGamesThemeLoadsWithEverySpriteItsLayoutsUse) {
  engine::Context ctx({}, {});
  Theme& theme = ctx.GetUi().GetTheme();
  for (const char* name : {"panels/cream", "panels/header", "panels/row", "buttons/green", "buttons/orange",
                           "buttons/round_red", "icons/close", "icons/sound", "icons/music", "toggles/on",
                           "toggles/off", "joystick/base", "joystick/knob"})
    EXPECT_TRUE(theme.FindSprite(name)) << name;
  EXPECT_FLOAT_EQ(theme.Style("title").outline, 8);
}

}  // namespace

// Icons and other small pictures are painted whole: no shape or outline runs into the edge of
// its picture, where it would be cut off flat. Sliced panels and bars run to their edges on
// purpose.
TEST(Theme, EveryIconKeepsClearOfItsEdges) {
  engine::Context ctx({}, {});
  Theme& theme = ctx.GetUi().GetTheme();
  for (const char* folder : {"Icons/EnemyIcons", "Icons/FunctionIcons", "Icons/MountIcons", "icons", "rating",
                             "energy", "timers", "toggles", "joystick", "portraits"}) {
    const auto sprites = theme.SpritesIn(folder);
    // Without this check a misspelt or emptied folder would pass, because the loop below would
    // have nothing to look at.
    EXPECT_FALSE(sprites.empty()) << folder;
    for (const auto& sprite : sprites) {
      if (sprite->border != engine::Vec4(0)) continue;
      const engine::Image& picture = *sprite->texture;
      int touching = 0;
      for (int row = 0; row < sprite->height; ++row)
        for (int column = 0; column < sprite->width; ++column) {
          if (row != 0 && row != sprite->height - 1 && column != 0 && column != sprite->width - 1) continue;
          const size_t at = (static_cast<size_t>(sprite->y + row) * picture.width + sprite->x + column) * 4;
          // Faint pixels from a soft edge are let through; one counts as touching when its alpha
          // is above 128, about half.
          if (picture.pixels[at + 3] > 128) ++touching;
        }
      EXPECT_EQ(touching, 0) << sprite->name;
    }
  }
}
