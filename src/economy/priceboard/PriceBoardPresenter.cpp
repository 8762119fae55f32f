/*
 * Shows what is still due of a construction's build price and animates payments. InitData stores
 * the model, RefreshView subtracts the paid counts from the price, and StartThrowItem sends a
 * pickup whose landing calls RefreshView again. The numbers are read from the model each time, so
 * the board keeps no amounts of its own.
 */
#include "economy/priceboard/PriceBoardPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include <string>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/hud/GoodsIconImage.h"
#include "world/loot/LootPresenter.h"
#include "world/loot/LootsContainer.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(PriceBoardPresenter);

void PriceBoardPresenter::OnStart() {
  if (panel) panel->SetRotation(engine::Euler(kPanelTilt, 0, 0));
}

PriceBoardPresenter& PriceBoardPresenter::InitData(ConstructionItemModel* constructionItemModel) {
  // Only the pointer is kept, so the model must stay alive while the board uses it. Nothing is
  // redrawn until RefreshView.
  constructionItemModel_ = constructionItemModel;
  return *this;
}

void PriceBoardPresenter::RefreshView() {
  const GoodsPrice* price = constructionItemModel_ ? constructionItemModel_->BuildPrice() : nullptr;
  if (!price) return;
  GoodsIconImage* icons[] = {needGoodsOneIcon.Get(), needGoodsTwoIcon.Get()};
  engine::ui::Text* counts[] = {needGoodsOneCount.Get(), needGoodsTwoCount.Get()};
  size_t slot = 0;
  for (const auto& [type, cost] : *price) {
    // The board has two slots; further goods in the price are not shown.
    if (slot == 2) break;
    // A cost of 20 with 15 paid shows 5; once all 20 are paid, the due amount is 0 and the slot
    // hides.
    ShowGoods(icons[slot], counts[slot], type, cost - constructionItemModel_->PaidCount(type));
    ++slot;
  }
  // A due amount of 0 hides the unused slots; Coin is only a filler here.
  for (; slot < 2; ++slot) ShowGoods(icons[slot], counts[slot], GoodsType::Coin, 0);
}

void PriceBoardPresenter::ShowGoods(GoodsIconImage* icon, engine::ui::Text* count, GoodsType type, int due) {
  // The amount shows with its icon, both only while something is still due.
  if (icon) {
    icon->GetObject().SetActive(due > 0);
    icon->SetGoodsType(type);
  }
  if (count) {
    count->GetObject().SetActive(due > 0);
    count->SetText(std::to_string(due));
  }
}

void PriceBoardPresenter::StartThrowItem(GoodsType goodsType, int /*value*/) {
  if (!constructionItemModel_ || !GameCenter::IsNotNull()) return;
  PlayerPresenter* player = CurrentPlayer();
  Containers* containers = Containers::Instance();
  LootsContainer* loots = containers ? containers->GetLootsContainer() : nullptr;
  LootPresenter* pickup = loots && player ? loots->GetDropGoodsByType(goodsType) : nullptr;
  if (!pickup) return;
  pickup->Init(0, goodsType, "");
  engine::Object& item = pickup->GetObject();
  // The flight starts one unit above the player's position.
  item.SetPosition(player->GetObject().Position() + engine::Vec3(0, 1, 0));
  // The board or the pickup may be gone when the flight ends. They are tested separately, so the
  // pickup is returned even if the board no longer exists.
  const engine::Handle<PriceBoardPresenter> board(this);
  const engine::Handle<LootPresenter> flying(pickup);
  engine::JumpTo(item, GetObject().Position(), kThrowHeight, 1, kThrowSeconds)
      .Unscaled()
      .BoundTo(item)
      .OnComplete([board, flying] {
        if (board) board->RefreshView();
        if (flying) GameCenter::Instance()->GetLootsManager().ReturnLoot(*flying);
      });
}
