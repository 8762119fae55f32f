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
// Buildings and hats, pictured from their models beside the theme's glyph icons.
constexpr std::string_view kFunctionIconTable = "ui/FunctionIcons";

void Paint(engine::Context& context, const std::string& model, engine::Image& texture) {
  context.GetRenderer().RenderIcon(context.GetAssets().Model(model), SpriteManager::kGoodsIconSize, texture);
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
  SpriteMap& map = maps_[static_cast<size_t>(iconType)];
  if (map.empty()) LoadSpriteSheet(iconType);
  const auto it = map.find(name);
  return it == map.end() ? nullptr : it->second;
}

void SpriteManager::LoadSpriteSheet(IconType iconType) {
  SpriteMap& map = maps_[static_cast<size_t>(iconType)];
  if (!map.empty()) return;
  if (iconType == IconType::GoodsIcon) {
    LoadModelIcons(iconType, map);
    return;
  }
  const std::string_view folder = Folder(iconType);
  for (const SpritePtr& sprite : engine::Context::Current().GetUi().GetTheme().SpritesIn(folder)) {
    std::string name = sprite->name.substr(folder.size() + 1);
    boost::algorithm::trim(name);
    map.emplace(std::move(name), sprite);
  }
  if (iconType == IconType::FunctionIcons) LoadModelIcons(iconType, map);
}

void SpriteManager::LoadModelIcons(IconType iconType, SpriteMap& map) {
  engine::Context& context = engine::Context::Current();
  const bool canPaint = context.HasRenderer();
  const std::string_view table = iconType == IconType::FunctionIcons ? kFunctionIconTable : kGoodsIconTable;
  for (const auto& [goods, model] : context.GetAssets().Load(table).items()) {
    std::string name = goods;
    boost::algorithm::trim(name);
    if (map.count(name)) continue;
    auto texture = std::make_shared<engine::Image>();
    texture->width = texture->height = kGoodsIconSize;
    texture->pixels.assign(static_cast<size_t>(kGoodsIconSize * kGoodsIconSize * 4), 0);
    const std::string modelKey = model.get<std::string>();
    if (canPaint)
      Paint(context, modelKey, *texture);
    else
      pending_.push_back({modelKey, texture});
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = std::string(Folder(iconType)) + "/" + name;
    sprite->texture = texture;
    sprite->width = sprite->height = kGoodsIconSize;
    map.emplace(std::move(name), std::move(sprite));
  }
}

void SpriteManager::PaintPendingIcons() {
  if (pending_.empty()) return;
  engine::Context& context = engine::Context::Current();
  if (!context.HasRenderer()) return;
  for (const Pending& pending : pending_) Paint(context, pending.model, *pending.texture);
  pending_.clear();
}
