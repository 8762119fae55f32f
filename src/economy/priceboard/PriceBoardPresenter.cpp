#include "economy/priceboard/PriceBoardPresenter.h"

#include <string>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "data/ConstructionItemModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/Text.h"
#include "shell/GameCenter.h"

BRISKTOR_COMPONENT(PriceBoardPresenter);

std::string PriceBoardPresenter::GoodsIconModel(GoodsType type) {
  return "goods_" + std::string(GoodsTypeName(type));
}

PriceBoardPresenter& PriceBoardPresenter::InitData(ConstructionItemModel* constructionItemModel) {
  constructionItemModel_ = constructionItemModel;
  return *this;
}

void PriceBoardPresenter::RefreshView() {
  const GoodsPrice* price = constructionItemModel_ ? constructionItemModel_->BuildPrice() : nullptr;
  if (!price) return;
  engine::Object* icons[] = {needGoodsOneIcon.Get(), needGoodsTwoIcon.Get()};
  engine::ui::Text* counts[] = {needGoodsOneCount.Get(), needGoodsTwoCount.Get()};
  size_t slot = 0;
  for (const auto& [type, cost] : *price) {
    if (slot == 2) break;
    ShowGoods(icons[slot], counts[slot], type, cost - constructionItemModel_->PaidCount(type));
    ++slot;
  }
  for (; slot < 2; ++slot) ShowGoods(icons[slot], counts[slot], GoodsType::Coin, 0);
}

void PriceBoardPresenter::ShowGoods(engine::Object* icon, engine::ui::Text* count, GoodsType type, int due) {
  // The amount shows with its icon, both only while something is still due.
  if (icon) {
    icon->SetActive(due > 0);
    if (auto* renderer = icon->Get<engine::MeshRenderer>()) renderer->model = GoodsIconModel(type);
  }
  if (count) {
    count->GetObject().SetActive(due > 0);
    count->SetText(std::to_string(due));
  }
}

void PriceBoardPresenter::StartThrowItem(GoodsType goodsType, int /*value*/) {
  if (!constructionItemModel_ || !GameCenter::IsNotNull()) return;
  PlayerPresenter* player = GameCenter::Instance()->GetCreatureManager().Player();
  if (!player) return;
  engine::Object& item = GetObject().GetWorld().Create("ThrowItem", GetObject().GetScene());
  item.Add<engine::MeshRenderer>().model = GoodsIconModel(goodsType);
  item.SetPosition(player->GetObject().Position() + engine::Vec3(0, 1, 0));
  const engine::Handle<PriceBoardPresenter> board(this);
  const engine::Handle<engine::Object> flying(&item);
  // The goods land on the board's face, where the counts are.
  const engine::Object& target = canvas ? canvas->GetObject() : GetObject();
  engine::JumpTo(item, target.Position(), kThrowHeight, 1, kThrowSeconds)
      .Unscaled()
      .BoundTo(item)
      .OnComplete([board, flying] {
        if (board) board->RefreshView();
        if (flying) flying->Destroy();
      });
}
