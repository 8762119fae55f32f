/*
 * Turns a shortage into a rewarded-video offer. OnNotice picks the material and shows the button,
 * OnClick starts the ad, and a rewarded result adds the batch to the package, hides the button and
 * runs the open dialog's redraw. goodsType and showing carry the offer from one step to the next.
 * The label and the granted amount use the same sources: the row kept in resourceADModel for wood
 * and stone, the factory level for planks and rocks.
 */
#include "economy/goods/GetResourcePresenter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Binding.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/NotificationCenter.h"
#include "services/ads/ADHelper.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/GoodsIconImage.h"
#include "shell/hud/UIManager.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(GetResourcePresenter);

using TRVX::Ads::ADHelper;

namespace {
constexpr float kPopSeconds = 0.2f;
}

// Levels 0 and 1 both give (10 + 5) x 1.2 = 18; level 2 gives 25 x 1.2 = 30.
int GetResourcePresenter::RefinedBatch(int factoryLevel) {
  return static_cast<int>(static_cast<float>(std::max(1, factoryLevel) * 10 + 5) * 1.2f);
}

void GetResourcePresenter::RedrawAfterGrant(const engine::Component& dialog, std::function<void()> redraw) {
  GetResourcePresenter* offer = GameCenter::Instance()->GetUIManager().GetGetResourcePresenter();
  if (!offer) return;
  const engine::Binding owner(dialog);
  // The callback stays in the presenter after the dialog is gone, so it checks the owner before a
  // redraw that may use the dialog's data.
  offer->OnGetResourceSucceed = [owner, redraw = std::move(redraw)] {
    if (owner.Alive()) redraw();
  };
}

void GetResourcePresenter::OnCreate() {
  GameCenter::Instance()->GetUIManager().SetGetResourcePresenter(this);
  NotificationCenter::DefaultCenter().AddObserver(
      this, NotificationCenter::Name::ResourceNotEnough,
      [this](const std::vector<std::any>& args) { OnNotice(args); });
  if (getResourceBtn) {
    getResourceBtn->AddListener([this] { OnClick(); });
    getResourceBtn->GetObject().SetActive(false);
  }
}

void GetResourcePresenter::OnDestroy() {
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::ResourceNotEnough);
}

void GetResourcePresenter::OnNotice(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a notice
  // whose first argument is not a bool is ignored.
  const bool* show = std::any_cast<bool>(&args[0]);
  if (!show) return;
  if (getResourceBtn) {
    engine::Object& button = getResourceBtn->GetObject();
    button.SetActive(*show);
    // Only the step from hidden to shown pops; repeated notices leave the button at its size.
    if (*show && !showing) {
      engine::KillTweensOf(button);
      button.SetLocalScale(engine::Vec3(0));
      engine::ScaleTo(button, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack).Unscaled().BoundTo(*this);
    }
  }
  // Cleared before the types are compared, so a new offer takes its own material. While one is
  // showing, a later notice replaces the material only if its enum value is lower or equal.
  if (!*show) showing = false;
  if (args.size() >= 2)
    if (const GoodsType* offered = std::any_cast<GoodsType>(&args[1]))
      if (!showing || static_cast<int>(*offered) <= static_cast<int>(goodsType)) goodsType = *offered;
  if (*show) {
    showing = true;
    RefreshView();
  }
}

const ResourceADModel* GetResourcePresenter::FindRow() const {
  const auto& rows = SOCenter::Instance().ResourceSoCenter().ResourceADModelDict;
  const int level = GameCenter::Instance()->GetConstructionManager().PlayerLevel();
  if (const ResourceADModel* row = rows.Find(level)) return row;
  // Null makes RefreshView keep the row it already holds; the search for a substitute runs only
  // while none is held.
  if (resourceADModel) return nullptr;
  const ResourceADModel* lower = nullptr;
  // With rows 1, 3 and 5 and player level 4, row 3 is chosen. The comparison relies on each key
  // being equal to its row's StatueLevel.
  for (const auto& [rowLevel, row] : rows)
    if (rowLevel <= level && (!lower || rowLevel > lower->StatueLevel)) lower = &row;
  if (lower) return lower;
  return rows.Size() ? &rows.begin()->second : nullptr;
}

void GetResourcePresenter::RefreshView() {
  if (goodsType == GoodsType::Wood || goodsType == GoodsType::Stone) {
    if (const ResourceADModel* row = FindRow()) {
      // A copy, so Batch later pays from the row the label was written from.
      resourceADModel = *row;
      if (getCount)
        getCount->SetText(fmt::format(
            "+{}", goodsType == GoodsType::Wood ? resourceADModel->WoodNum : resourceADModel->StoneNum));
    }
  } else if (goodsType == GoodsType::Plank || goodsType == GoodsType::Rock) {
    if (getCount) getCount->SetText(std::to_string(Batch()));
  }
  if (icon) icon->SetGoodsType(goodsType);
}

int GetResourcePresenter::Batch() {
  ConstructionManager& constructions = GameCenter::Instance()->GetConstructionManager();
  switch (goodsType) {
    case GoodsType::Wood:
      return resourceADModel ? resourceADModel->WoodNum : 0;
    case GoodsType::Stone:
      return resourceADModel ? resourceADModel->StoneNum : 0;
    case GoodsType::Plank:
      return RefinedBatch(constructions.ConsLevel(ConstructionManager::Keys::WOOD_FACTORY));
    case GoodsType::Rock:
      return RefinedBatch(constructions.ConsLevel(ConstructionManager::Keys::STONE_FACTORY));
    default:
      return 0;
  }
}

void GetResourcePresenter::OnClick() {
  GameHelper::PlayClickSoundAndVibration();
  // The ad can finish after this component is destroyed, so the callback holds a handle and tests
  // it.
  const engine::Handle<GetResourcePresenter> self(this);
  ADHelper::TryShow(ADHelper::ManualADPlacementType::BottomUIButton, [self](bool rewarded) {
    if (!rewarded || !self) return;
    // The goods go in before the callback runs, so the dialog redraws with the new counts.
    GameCenter::Instance()->GetPackageManager().AddGoods(self->goodsType, self->Batch());
    if (self->getResourceBtn) self->getResourceBtn->GetObject().SetActive(false);
    self->showing = false;
    if (self->OnGetResourceSucceed) self->OnGetResourceSucceed();
  });
}
