/*
 * Looks up icon sprites by kind and name, filling each kind's map on the first request. Enemy and
 * mount icons come from theme folders, goods and weapon icons are rendered from the models a table
 * names, and function icons use both sources. Without a renderer, a model icon is handed out with
 * a blank texture and queued in pending_. PaintPendingIcons must then be called once a renderer
 * exists, and it fills those same textures, so sprites already in use gain their picture.
 */
#include "shell/hud/SpriteManager.h"

#include <boost/algorithm/string/trim.hpp>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"

namespace {
constexpr std::string_view kGoodsIconTable = "ui/GoodsIcons";
constexpr std::string_view kWeaponIconTable = "ui/WeaponIcons";
// Buildings and hats, pictured from their models beside the theme's glyph icons.
constexpr std::string_view kFunctionIconTable = "ui/FunctionIcons";
// A locked weapon's icon is its model darkened to a silhouette.
constexpr float kLockedShade = 0.28f;

// The default serves goods; enemy and mount kinds have no model table, and LoadSpriteSheet doesn't
// send them here.
std::string_view ModelIconTable(SpriteManager::IconType iconType) {
  switch (iconType) {
    case SpriteManager::IconType::WeaponIcons:
      return kWeaponIconTable;
    case SpriteManager::IconType::FunctionIcons:
      return kFunctionIconTable;
    default:
      return kGoodsIconTable;
  }
}

// Paints into the given texture in place, which is what lets a sprite be handed out before its
// picture exists.
void Paint(engine::Context& context, const std::string& model, engine::Image& texture, bool locked) {
  context.GetRenderer().RenderIcon(context.GetAssets().Model(model), SpriteManager::kGoodsIconSize, texture);
  if (!locked) return;
  // Four bytes make a pixel. Only the three colour bytes are darkened, 200 becoming 56, and the
  // fourth, alpha, is kept so the outline stays as sharp as the unlocked icon's.
  for (size_t i = 0; i + 3 < texture.pixels.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      texture.pixels[i + c] = static_cast<uint8_t>(static_cast<float>(texture.pixels[i + c]) * kLockedShade);
}

// Weapon icons name a weapon and level ("Sword_2"); the bare id ("Sword") is the locked one.
bool IsLockedWeaponIcon(std::string_view name) {
  return name.find('_') == std::string_view::npos;
}
}  // namespace

std::string_view SpriteManager::Folder(IconType iconType) {
  switch (iconType) {
    case IconType::GoodsIcon:
      return "Icons/GoodsIcon";
    case IconType::FunctionIcons:
      return "Icons/FunctionIcons";
    case IconType::EnemyIcons:
      return "Icons/EnemyIcons";
    case IconType::MountIcons:
      return "Icons/MountIcons";
    case IconType::WeaponIcons:
      return "Icons/WeaponIcons";
  }
  return {};
}

SpriteManager::SpritePtr SpriteManager::GetGoodsIcon(std::string_view name) {
  return Get(IconType::GoodsIcon, name);
}
SpriteManager::SpritePtr SpriteManager::GetFunctionIcons(std::string_view name) {
  return Get(IconType::FunctionIcons, name);
}
SpriteManager::SpritePtr SpriteManager::GetEnemyIcon(std::string_view name) {
  return Get(IconType::EnemyIcons, name);
}
SpriteManager::SpritePtr SpriteManager::GetMountIcon(std::string_view name) {
  return Get(IconType::MountIcons, name);
}
SpriteManager::SpritePtr SpriteManager::GetWeaponIcon(std::string_view name) {
  return Get(IconType::WeaponIcons, name);
}

SpriteManager::SpritePtr SpriteManager::Get(IconType iconType, std::string_view name) {
  if (name.empty()) return nullptr;
  // The enum's value is the index, so the kinds must stay numbered from 0 without gaps and maps_
  // must have a place for each.
  SpriteMap& map = maps_[static_cast<size_t>(iconType)];
  // An empty map means not loaded yet, so a kind whose source yields no icons is loaded again at
  // each request.
  if (map.empty()) LoadSpriteSheet(iconType);
  // The map's std::less<> allows a search by string_view without building a string.
  const auto it = map.find(name);
  return it == map.end() ? nullptr : it->second;
}

void SpriteManager::LoadSpriteSheet(IconType iconType) {
  SpriteMap& map = maps_[static_cast<size_t>(iconType)];
  if (!map.empty()) return;
  if (iconType == IconType::GoodsIcon || iconType == IconType::WeaponIcons) {
    LoadModelIcons(iconType, map);
    return;
  }
  const std::string_view folder = Folder(iconType);
  for (const SpritePtr& sprite : engine::Context::Current().GetUi().GetTheme().SpritesIn(folder)) {
    // Drops the folder and the slash after it: "Icons/EnemyIcons/Wolf" becomes "Wolf". This relies
    // on each sprite's name beginning with its folder.
    std::string name = sprite->name.substr(folder.size() + 1);
    boost::algorithm::trim(name);
    map.emplace(std::move(name), sprite);
  }
  // The models come after the theme's sprites, so a glyph icon wins over a model of the same name.
  if (iconType == IconType::FunctionIcons) LoadModelIcons(iconType, map);
}

void SpriteManager::LoadModelIcons(IconType iconType, SpriteMap& map) {
  engine::Context& context = engine::Context::Current();
  const bool canPaint = context.HasRenderer();
  const bool weapons = iconType == IconType::WeaponIcons;
  for (const auto& [goods, model] : context.GetAssets().Load(ModelIconTable(iconType)).items()) {
    std::string name = goods;
    boost::algorithm::trim(name);
    // Checked before any work, so a duplicate is neither painted nor queued; emplace alone would
    // reject it only after that cost.
    if (map.count(name)) continue;
    auto texture = std::make_shared<engine::Image>();
    texture->width = texture->height = kGoodsIconSize;
    // Starts fully transparent, 128 * 128 * 4 = 65536 bytes, so an unpainted icon shows nothing
    // instead of stray pixels.
    texture->pixels.assign(static_cast<size_t>(kGoodsIconSize * kGoodsIconSize * 4), 0);
    const std::string modelKey = model.get<std::string>();
    const bool locked = weapons && IsLockedWeaponIcon(name);
    // Either way the sprite below shares this texture. The queue also holds a reference, so the
    // texture lives until it is painted.
    if (canPaint)
      Paint(context, modelKey, *texture, locked);
    else
      pending_.push_back({modelKey, texture, locked});
    auto sprite = std::make_shared<engine::ui::Sprite>();
    // The sprite carries its full name, folder included, while the map's key is the bare name.
    sprite->name = std::string(Folder(iconType)) + "/" + name;
    sprite->texture = texture;
    sprite->width = sprite->height = kGoodsIconSize;
    // 128 pixels / 80 units = 1.6 pixels per unit, which makes the icon 80 canvas units wide
    // without painting it smaller.
    if (weapons) sprite->pixelsPerUnit = static_cast<float>(kGoodsIconSize) / kWeaponIconUnits;
    map.emplace(std::move(name), std::move(sprite));
  }
}

void SpriteManager::PaintPendingIcons() {
  if (pending_.empty()) return;
  engine::Context& context = engine::Context::Current();
  // Still no renderer: the queue is kept for a later call.
  if (!context.HasRenderer()) return;
  // The locked flag was stored with each entry because the name it came from isn't kept here.
  for (const Pending& pending : pending_) Paint(context, pending.model, *pending.texture, pending.locked);
  pending_.clear();
}
