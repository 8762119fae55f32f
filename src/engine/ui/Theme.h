#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class FontLibrary;
class TextureAtlas;

// How a kind of label looks: font, size, fill, outline and drop shadow.
struct TextStyle {
  std::string font = "latin";
  float size = 48;
  Vec4 color{1};
  float outline = 0;
  Vec4 outlineColor{0, 0, 0, 1};
  Vec2 shadow{0};
  Vec4 shadowColor{0, 0, 0, 1};
};

// The look of the whole UI from one file (content/ui/theme.json): named colours, text
// styles, fonts, and sprites painted from vector recipes into the UI atlas at load.
class Theme {
 public:
  Theme(FontLibrary& fonts, TextureAtlas& atlas);

  void Load(const Json& file, const std::string& fileName);

  std::optional<Vec4> FindColor(std::string_view name) const;
  // A colour by name; unknown names are logged and show magenta.
  Vec4 Color(std::string_view name) const;
  // A style by name; unknown names are logged and fall back to "body".
  const TextStyle& Style(std::string_view name) const;
  std::shared_ptr<const Sprite> FindSprite(std::string_view name) const;
  // Every sprite whose name starts with "<folder>/", sorted by name.
  std::vector<std::shared_ptr<const Sprite>> SpritesIn(std::string_view folder) const;
  // Adds or replaces a sprite made elsewhere (an icon rendered from a model, say).
  void AddSprite(Sprite sprite);
  // A plain white patch of the atlas, for flat colour that batches with everything else.
  const std::shared_ptr<const Sprite>& White() const { return white_; }

 private:
  Vec4 ReadColor(const Json& value, const FieldContext& at) const;
  void LoadSprites(const Json& sprites, const FieldContext& at);

  FontLibrary& fonts_;
  TextureAtlas& atlas_;
  float pixelsPerUnit_ = 1;
  std::map<std::string, Vec4, std::less<>> colors_;
  std::map<std::string, TextStyle, std::less<>> styles_;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
  std::shared_ptr<const Sprite> white_;
};

}  // namespace engine::ui
