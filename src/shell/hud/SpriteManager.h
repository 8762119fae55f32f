#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "foundation/Singleton.h"

namespace engine {
struct Image;
}
namespace engine::ui {
struct Sprite;
}

// Icon sprites by kind and name. Glyph icons are theme sprites under the kind's folder; goods
// and weapon icons are pictures of their models (content/ui/GoodsIcons.json and
// WeaponIcons.json name them), painted as soon as there is a renderer to paint with.
class SpriteManager : public Singleton<SpriteManager> {
 public:
  enum class IconType { GoodsIcon = 0, FunctionIcons = 1, EnemyIcons = 2, MountIcons = 3, WeaponIcons = 4 };
  using SpritePtr = std::shared_ptr<const engine::ui::Sprite>;

  static constexpr int kGoodsIconSize = 128;
  // Weapon icons are painted at the goods size and shown this large in canvas units.
  static constexpr int kWeaponIconUnits = 80;

  // Each: the sprite of that name, or null for an empty or unknown name.
  SpritePtr GetGoodsIcon(std::string_view name);
  SpritePtr GetFunctionIcons(std::string_view name);
  SpritePtr GetEnemyIcon(std::string_view name);
  SpritePtr GetMountIcon(std::string_view name);
  SpritePtr GetWeaponIcon(std::string_view name);
  // Fills one kind's map, once; of two equal names the first stays.
  void LoadSpriteSheet(IconType iconType);
  // Paints the goods icons handed out before a renderer existed.
  void PaintPendingIcons();

  // The folder of a kind, e.g. "Icons/GoodsIcon".
  static std::string_view Folder(IconType iconType);

 private:
  using SpriteMap = std::map<std::string, SpritePtr, std::less<>>;
  struct Pending {
    std::string model;
    std::shared_ptr<engine::Image> texture;
    bool locked = false;
  };
  SpritePtr Get(IconType iconType, std::string_view name);
  // Goods, weapon and function icons: pictures of the models their table names.
  void LoadModelIcons(IconType iconType, SpriteMap& map);

  std::array<SpriteMap, 5> maps_;
  std::vector<Pending> pending_;
};

BOOST_DESCRIBE_ENUM(SpriteManager::IconType, GoodsIcon, FunctionIcons, EnemyIcons, MountIcons, WeaponIcons)
