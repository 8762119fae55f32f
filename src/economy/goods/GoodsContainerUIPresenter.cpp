/*
 * Keeps the three counters in step with the package. OnCreate registers the strip and subscribes
 * to changes, OnStart writes the first values, and both paths end in RefreshSingleGoodsType, which
 * sets the text and bounces the icon.
 */
#include "economy/goods/GoodsContainerUIPresenter.h"

#include "economy/goods/GoodsBounce.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/hud/UIManager.h"
#include "shell/package/PackageManager.h"

BRISKTOR_COMPONENT(GoodsContainerUIPresenter);

void GoodsContainerUIPresenter::OnCreate() {
  GameCenter* root = GameCenter::Instance();
  if (!root) return;
  root->GetUIManager().SetGoodsContainerUIPresenter(this);
  root->GetPackageManager().OnGoodsChanged.Subscribe(
      *this, [this](GoodsType type, int count) { OnGoodsCountChanged(type, count); });
}

void GoodsContainerUIPresenter::OnStart() {
  if (!GameCenter::IsNotNull()) return;
  const PackageManager& package = GameCenter::Instance()->GetPackageManager();
  // The first fill takes the same path as a change, so the icons bounce once at the start too.
  for (GoodsType type : DisplayGoodsTypes) RefreshSingleGoodsType(type, package.CountForGoodsType(type));
}

void GoodsContainerUIPresenter::OnGoodsCountChanged(GoodsType type, int count) {
  if (type == GoodsType::Coin || type == GoodsType::Wood || type == GoodsType::Stone)
    RefreshSingleGoodsType(type, count);
}

engine::ui::Text* GoodsContainerUIPresenter::JudgeTextForGoodsType(GoodsType type) const {
  switch (type) {
    case GoodsType::Coin:
      return coinCount.Get();
    case GoodsType::Wood:
      return woodCount.Get();
    case GoodsType::Stone:
      return stoneCount.Get();
    default:
      return nullptr;
  }
}

void GoodsContainerUIPresenter::RefreshSingleGoodsType(GoodsType type, int count) {
  engine::ui::Text* text = JudgeTextForGoodsType(type);
  // The text must sit under its icon: without a parent the count is not written either. Goods
  // without a counter also stop here, through the null text.
  engine::Object* icon = text ? text->GetObject().Parent() : nullptr;
  if (!icon) return;
  // Zero and negative counts both read "0"; only positive ones go through DisplayCount.
  text->SetText(count <= 0 ? "0" : GameConstant::DisplayCount(count));
  GoodsBounce(*icon, *this, restScale, bounceScale);
}
