#include "shell/hud/GoodsIconImage.h"

#include "engine/assets/ComponentRegistry.h"
#include "shell/hud/SpriteManager.h"

BRISKTOR_COMPONENT(GoodsIconImage);

namespace {
GoodsType IconGoods(GoodsType type) {
  if (type == GoodsType::GoldWood) return GoodsType::Wood;
  if (type == GoodsType::GoldStone) return GoodsType::Stone;
  return type;
}
}  // namespace

void GoodsIconImage::OnCreate() {
  SetGoodsType(goodsType);
}

void GoodsIconImage::SetGoodsType(GoodsType type) {
  goodsType = type;
  SpriteManager::SpritePtr icon = SpriteManager::Instance().GetGoodsIcon(GoodsTypeName(IconGoods(type)));
  hasIcon_ = icon != nullptr;
  SetSprite(std::move(icon));
}

void GoodsIconImage::Populate(engine::ui::UiMesh& mesh, const engine::ui::DrawContext& context) {
  if (!hasIcon_) return;
  // Icons handed out before there was a renderer are painted the first time one is drawn.
  SpriteManager::Instance().PaintPendingIcons();
  Image::Populate(mesh, context);
}
