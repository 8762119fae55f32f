/*
 * Turns the theme's JSON into lookup tables for colours, text styles and sprites, and passes font
 * entries on to the font library. Load reads the sections in a fixed order, because later ones use
 * earlier ones: styles need colours and fonts, and sprite recipes need colours and the pixel
 * scale. Sprites are painted into images first, then sorted and packed into the shared atlas.
 * Lookups by name take a string_view, and the ones that can miss either return an empty result or
 * log and fall back.
 */
#include "engine/ui/Theme.h"

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/HexColor.h"
#include "engine/ui/TextureAtlas.h"
#include "engine/ui/VectorArt.h"

namespace engine::ui {

// The white patch is placed as soon as the theme exists, ahead of any sprite, so a later Freeze of
// the atlas keeps it. The 4 x 4 block is extruded by 2 into its padding, giving 8 x 8 white texels
// around the 2 x 2 that are sampled.
Theme::Theme(FontLibrary& fonts, TextureAtlas& atlas) : fonts_(fonts), atlas_(atlas) {
  auto white = std::make_shared<Sprite>();
  white->name = "white";
  white->texture = atlas_.Texture();
  const auto spot = atlas_.Allocate(4, 4, 2);
  const std::vector<uint8_t> texels(4 * 4 * 4, 255);
  atlas_.Write(*spot, 4, 4, texels.data(), 2);
  // Sample the middle only, so filtering never reaches the edge.
  white->x = spot->x + 1;
  white->y = spot->y + 1;
  white->width = 2;
  white->height = 2;
  white_ = std::move(white);
}

// Accepts an array of components, a "#" hex string or the name of a colour already in colors_. It
// relies on Fail not returning: the last path has no value to give back.
Vec4 Theme::ReadColor(const Json& value, const FieldContext& at) const {
  if (value.is_array()) {
    Vec4 c;
    ReadField(c, value, at);
    return c;
  }
  if (!value.is_string()) at.Fail("expected a colour: a name, \"#rrggbb\" or [r, g, b, a]");
  const std::string text = value.get<std::string>();
  if (!text.empty() && text[0] == '#') {
    if (auto c = ParseHexColor(text)) return *c;
    at.Fail("\"" + text + "\" is not #rrggbb or #rrggbbaa");
  }
  if (auto c = FindColor(text)) return *c;
  at.Fail("unknown colour \"" + text + "\"");
}

void Theme::Load(const Json& file, const std::string& fileName) {
  FieldContext at;
  // The context keeps a pointer to fileName, so neither it nor the children made from it may
  // outlive this call.
  at.file = &fileName;
  if (!file.is_object()) at.Fail("expected an object");
  if (file.contains("colors")) {
    const Json& colors = file["colors"];
    if (!colors.is_object()) at.Child("colors").Fail("expected an object of colours");
    // In order, so a colour may name one defined above it.
    for (auto it = colors.begin(); it != colors.end(); ++it)
      colors_[it.key()] = ReadColor(it.value(), at.Child("colors").Child(it.key()));
  }
  // Fonts are defined before the text styles are read, because a style's "font" is checked against
  // the library.
  if (file.contains("fonts")) {
    const Json& fonts = file["fonts"];
    if (!fonts.is_object()) at.Child("fonts").Fail("expected an object of fonts");
    for (auto it = fonts.begin(); it != fonts.end(); ++it) {
      const FieldContext here = at.Child("fonts").Child(it.key());
      const Json& f = it.value();
      FontLibrary::Entry entry;
      if (!f.is_object() || !f.contains("file")) here.Child("file").Fail("missing");
      ReadField(entry.file, f["file"], here.Child("file"));
      if (f.contains("face")) ReadField(entry.face, f["face"], here.Child("face"));
      if (f.contains("scale")) ReadField(entry.scale, f["scale"], here.Child("scale"));
      if (f.contains("fallbacks")) ReadField(entry.fallbacks, f["fallbacks"], here.Child("fallbacks"));
      fonts_.Define(it.key(), std::move(entry));
    }
  }
  if (file.contains("textStyles")) {
    const Json& styles = file["textStyles"];
    if (!styles.is_object()) at.Child("textStyles").Fail("expected an object of styles");
    for (auto it = styles.begin(); it != styles.end(); ++it) {
      const FieldContext here = at.Child("textStyles").Child(it.key());
      const Json& s = it.value();
      if (!s.is_object()) here.Fail("expected an object");
      // Fields the file leaves out keep the defaults of TextStyle. An unknown key is an error, so
      // a misspelt field cannot pass unnoticed.
      TextStyle style;
      for (auto field = s.begin(); field != s.end(); ++field) {
        const std::string& key = field.key();
        const FieldContext fieldAt = here.Child(key);
        if (key == "font") {
          ReadField(style.font, field.value(), fieldAt);
          if (!fonts_.Has(style.font)) fieldAt.Fail("unknown font \"" + style.font + "\"");
        } else if (key == "size") {
          ReadField(style.size, field.value(), fieldAt);
        } else if (key == "color") {
          style.color = ReadColor(field.value(), fieldAt);
        } else if (key == "outline") {
          ReadField(style.outline, field.value(), fieldAt);
        } else if (key == "outlineColor") {
          style.outlineColor = ReadColor(field.value(), fieldAt);
        } else if (key == "shadow") {
          ReadField(style.shadow, field.value(), fieldAt);
        } else if (key == "shadowColor") {
          style.shadowColor = ReadColor(field.value(), fieldAt);
        } else {
          fieldAt.Fail("unknown field");
        }
      }
      styles_[it.key()] = style;
    }
  }
  // Must be read before the sprites, which are drawn at this scale and store it.
  if (file.contains("pixelsPerUnit"))
    ReadField(pixelsPerUnit_, file["pixelsPerUnit"], at.Child("pixelsPerUnit"));
  if (file.contains("sprites")) LoadSprites(file["sprites"], at.Child("sprites"));
}

void Theme::LoadSprites(const Json& sprites, const FieldContext& at) {
  if (!sprites.is_object()) at.Fail("expected an object of sprite recipes");
  const VectorArt::ColorLookup color = [this](const Json& v, const FieldContext& here) {
    return ReadColor(v, here);
  };
  struct Painted {
    std::string name;
    engine::Image picture;
    Vec4 border{0};
    FieldContext at;
  };
  // Everything is painted before anything is placed, since the packing order depends on the
  // finished heights.
  std::vector<Painted> painted;
  for (auto it = sprites.begin(); it != sprites.end(); ++it) {
    Painted p{it.key(), VectorArt::Draw(it.value(), color, at.Child(it.key()), pixelsPerUnit_), Vec4(0),
              at.Child(it.key())};
    if (it.value().contains("slice")) {
      ReadField(p.border, it.value()["slice"], p.at.Child("slice"));
      // The slice is given in the recipe's units while a sprite's border is in texels: a slice of
      // 12 at 2 pixels per unit becomes 24.
      p.border *= pixelsPerUnit_;
    }
    painted.push_back(std::move(p));
  }
  // Tallest first, so the shelves of the atlas waste little.
  std::stable_sort(painted.begin(), painted.end(),
                   [](const Painted& a, const Painted& b) { return a.picture.height > b.picture.height; });
  // With 2 texels of padding on both sides, a first picture 100 tall opens a shelf of 104. That
  // shelf then accepts pictures down to 66 tall, or 70 with padding, as 104 * 2 = 208 is still
  // within 70 * 3 = 210. The extrusion of 2 fills the padding with the picture's own edge.
  for (Painted& p : painted) {
    const auto spot = atlas_.Allocate(p.picture.width, p.picture.height, 2);
    if (!spot) p.at.Fail("the UI atlas has no room left for this sprite");
    atlas_.Write(*spot, p.picture.width, p.picture.height, p.picture.pixels.data(), 2);
    Sprite sprite;
    sprite.name = p.name;
    // Sprites share the atlas image itself, so they stay correct when the atlas grows; their
    // positions are in texels, not fractions.
    sprite.texture = atlas_.Texture();
    sprite.x = spot->x;
    sprite.y = spot->y;
    sprite.width = p.picture.width;
    sprite.height = p.picture.height;
    sprite.border = p.border;
    sprite.pixelsPerUnit = pixelsPerUnit_;
    AddSprite(std::move(sprite));
  }
}

std::optional<Vec4> Theme::FindColor(std::string_view name) const {
  if (auto it = colors_.find(name); it != colors_.end()) return it->second;
  return std::nullopt;
}

Vec4 Theme::Color(std::string_view name) const {
  if (auto c = FindColor(name)) return *c;
  LogError("ui: no colour named \"{}\" in the theme", name);
  return {1, 0, 1, 1};
}

// If "body" is missing too, the result is a default TextStyle. That one is static, because the
// function returns a reference.
const TextStyle& Theme::Style(std::string_view name) const {
  if (auto it = styles_.find(name); it != styles_.end()) return it->second;
  static const TextStyle plain;
  auto body = styles_.find("body");
  if (name != "body") LogError("ui: no text style named \"{}\" in the theme", name);
  return body != styles_.end() ? body->second : plain;
}

std::shared_ptr<const Sprite> Theme::FindSprite(std::string_view name) const {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  return nullptr;
}

// The map is sorted, so names with the prefix form one unbroken run that starts at lower_bound.
// The slash keeps "icons2/a" out of the folder "icons", while "icons/a/b" is included.
std::vector<std::shared_ptr<const Sprite>> Theme::SpritesIn(std::string_view folder) const {
  std::vector<std::shared_ptr<const Sprite>> found;
  const std::string prefix = std::string(folder) + "/";
  for (auto it = sprites_.lower_bound(prefix); it != sprites_.end() && it->first.starts_with(prefix); ++it)
    found.push_back(it->second);
  return found;
}

void Theme::AddSprite(Sprite sprite) {
  // The name is copied first because the sprite, name included, is moved into the new object.
  // Replacing an entry makes a new Sprite, so holders of the old pointer keep the old picture.
  std::string name = sprite.name;
  sprites_[std::move(name)] = std::make_shared<Sprite>(std::move(sprite));
}

}  // namespace engine::ui
