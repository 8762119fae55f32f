/*
 * Collects the kinds held into goodsList_ and shows them through a ScrollList, whose row index is
 * the index in that vector. InitDate must run before Reload, because Reload passes on the vector's
 * size and the binder reads its items.
 */
#include "economy/goods/GoodsScrollView.h"

#include <algorithm>

#include "economy/goods/GoodsItemView.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/ScrollList.h"
#include "shell/GameCenter.h"
#include "shell/package/PackageManager.h"

BRISKTOR_COMPONENT(GoodsScrollView);

void GoodsScrollView::OnCreate() {
  if (engine::ui::ScrollList* list = enhancedScroller.Get())
    list->SetBinder([this](engine::Object& row, int index) {
      // The index is checked because the vector can shrink before the list is told its new count.
      if (GoodsItemView* cell = row.Get<GoodsItemView>(); cell && index < GetNumberOfCells())
        cell->InitData(goodsList_[static_cast<size_t>(index)]).RefreshView();
    });
  if (GameCenter* root = GameCenter::Instance())
    root->GetPackageManager().OnGoodsChanged.Subscribe(
        *this, [this](GoodsType type, int count) { OnGoodsChanged(type, count); });
}

void GoodsScrollView::OnStart() {
  InitDate();
  Reload();
  if (engine::ui::ScrollList* list = enhancedScroller.Get()) list->SetScrollOffset(0);
}

void GoodsScrollView::InitDate() {
  goodsList_.clear();
  if (!GameCenter::IsNotNull()) return;
  const PackageManager& package = GameCenter::Instance()->GetPackageManager();
  for (GoodsType type : DisplayGoodsTypes)
    if (package.CountForGoodsType(type) > 0) goodsList_.push_back(type);
  // Sorting by enum value makes the order of DisplayGoodsTypes irrelevant to the rows.
  std::sort(goodsList_.begin(), goodsList_.end());
}

void GoodsScrollView::Reload() {
  engine::ui::ScrollList* list = enhancedScroller.Get();
  if (!list) return;
  // The list keeps its scroll position when the count changes.
  list->SetItemCount(GetNumberOfCells());
  list->Refresh();
}

void GoodsScrollView::OnGoodsChanged(GoodsType type, int count) {
  // A listed kind that is still held keeps its row, and its GoodsItemView updates the number. A
  // kind that runs out or is not listed causes a rebuild.
  if (count > 0 && std::find(goodsList_.begin(), goodsList_.end(), type) != goodsList_.end()) return;
  InitDate();
  Reload();
}
