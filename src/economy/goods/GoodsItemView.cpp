/*
 * Shows one kind of goods and listens to the package only while enabled. InitData just stores the
 * type, so RefreshView must follow it before the row shows the new goods. Later changes to that
 * type redraw the row and bounce its icon.
 */
#include "economy/goods/GoodsItemView.h"

#include <fmt/format.h>

#include "economy/goods/GoodsBounce.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/hud/GoodsIconImage.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(GoodsItemView);

// 0 marks goods that are not debris and makes RefreshView show a plain count.
int GoodsItemView::SculpturePieces(GoodsType debris) {
  switch (debris) {
    case GoodsType::AttackSculptureDebris:
      return 3;
    case GoodsType::TreeSculptureDebris:
      return 4;
    case GoodsType::MovementSpeedSculptureDebris:
      return 5;
    default:
      return 0;
  }
}

GoodsItemView& GoodsItemView::InitData(GoodsType type) {
  curGoodsType = type;
  return *this;
}

void GoodsItemView::OnEnable() {
  if (!GameCenter::IsNotNull()) return;
  listening_ = GameCenter::Instance()->GetPackageManager().OnGoodsChanged.Subscribe(
      [this](GoodsType type, int count) { OnGoodsChanged(type, count); });
}

void GoodsItemView::OnDisable() {
  // Replaces the subscription with an empty one; OnEnable makes a new one.
  listening_ = {};
}

void GoodsItemView::RefreshView() {
  if (!GameCenter::IsNotNull()) return;
  const GameCenter& root = *GameCenter::Instance();
  if (GoodsIconImage* image = icon.Get()) image->SetGoodsType(curGoodsType);
  engine::ui::Text* text = goodsCount.Get();
  if (!text) return;
  const int held = root.GetPackageManager().CountForGoodsType(curGoodsType);
  // With one AttackSculptureDebris held and one already put in place, the text reads "1/2", since
  // 3 - 1 pieces remain.
  if (const int pieces = SculpturePieces(curGoodsType))
    text->SetText(fmt::format("{0}/{1}", held,
                              pieces - root.GetConstructionManager().GetSculpturePutCount(curGoodsType)));
  else
    text->SetText(GameConstant::DisplayCount(held));
}

void GoodsItemView::PlayAni() {
  if (GoodsIconImage* image = icon.Get()) GoodsBounce(image->GetObject(), *this, 1, 1.25f);
}

void GoodsItemView::OnGoodsChanged(GoodsType type, int count) {
  // Every enabled row hears every change, so other types are dropped. A count of zero is left to
  // GoodsScrollView, which rebuilds its list.
  if (count <= 0 || type != curGoodsType) return;
  RefreshView();
  PlayAni();
}
