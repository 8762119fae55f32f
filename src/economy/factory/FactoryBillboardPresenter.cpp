/*
 * Shows a factory's stock and production progress on its board, and handles the two buttons there:
 * one opens the upgrade dialog, the other grants a batch of goods for watching an ad. The board
 * keeps only the construction's id, given by Init, and looks up the model and level whenever it
 * needs them, so Init has to come before the buttons are used.
 */
#include "economy/factory/FactoryBillboardPresenter.h"

#include <fmt/format.h>

#include "economy/factory/FactoryModel.h"
#include "economy/factory/FactoryUpgradeDialog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "services/ads/ADHelper.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(FactoryBillboardPresenter);

using TRVX::Ads::ADHelper;

void FactoryBillboardPresenter::OnCreate() {
  if (upgradeBtn) upgradeBtn->AddListener([this] { OnUpgrade(); });
  if (adGetProductBtn) adGetProductBtn->AddListener([this] { OnAdGetProduct(); });
  HideInfo();
}

void FactoryBillboardPresenter::Init(std::string consID) {
  curConsId = std::move(consID);
}

// May be null if no factory is registered under the id; RefreshView and OnAdGetProduct check for
// that.
FactoryModel* FactoryBillboardPresenter::CurFactoryModel() const {
  return GameCenter::Instance()->GetConstructionManager().FactoryModelDict.Find(curConsId);
}

// Grows with the level: 15 at level 1, 25 at level 2, 35 at level 3.
int FactoryBillboardPresenter::VideoBatch() const {
  return GameCenter::Instance()->GetConstructionManager().ConsLevel(curConsId) * 10 + 5;
}

// A negative progress leaves the bar as it is, for callers that only want the numbers redrawn; 0
// empties it at once, and a positive value slides it there.
void FactoryBillboardPresenter::RefreshView(const FactoryModel* model, float progress) {
  if (!model) return;
  if (resourceCount)
    resourceCount->SetText(fmt::format("{}/{}", model->resourceCount, model->MaxResourceReserves()));
  if (engine::ui::Image* bar = timerSlider.Get()) {
    if (progress == 0) {
      // A tween still running would fill the bar again after it was emptied.
      engine::KillTweensOf(*bar);
      bar->fillAmount = 0;
    } else if (progress > 0) {
      engine::KillTweensOf(*bar);
      engine::ui::FillTo(*bar, progress, kBarSeconds).SetEase(engine::Ease::Linear).BoundTo(*bar);
    }
  }
  if (adCanGetCount) adCanGetCount->SetText(fmt::format("+{}", VideoBatch()));
}

void FactoryBillboardPresenter::ShowInfo() {
  if (upgradeBtn) upgradeBtn->GetObject().SetActive(true);
  if (adGetProductBtn) adGetProductBtn->GetObject().SetActive(true);
  RefreshView(CurFactoryModel(), -1);
}

// Hides just the buttons; the stock count and the bar stay on the board.
void FactoryBillboardPresenter::HideInfo() {
  if (upgradeBtn) upgradeBtn->GetObject().SetActive(false);
  if (adGetProductBtn) adGetProductBtn->GetObject().SetActive(false);
}

void FactoryBillboardPresenter::OnUpgrade() {
  GameHelper::PlayClickSoundAndVibration();
  const engine::Handle<FactoryBillboardPresenter> self(this);
  DialogManager::GetDialog<FactoryUpgradeDialog>()
      ->Init(curConsId,
             [self] {
               if (self) self->RefreshView(self->CurFactoryModel(), -1);
             })
      .Show();
}

void FactoryBillboardPresenter::OnAdGetProduct() {
  GameHelper::PlayClickSoundAndVibration();
  if (!CurFactoryModel()) return;
  // Fixed at the click, so the goods match the ad placement shown. Any type other than WoodFactory
  // counts as stone.
  const bool wood = CurFactoryModel()->factoryType == FactoryModel::FactoryType::WoodFactory;
  const engine::Handle<FactoryBillboardPresenter> self(this);
  ADHelper::TryShow(
      wood ? ADHelper::ManualADPlacementType::WoodPlank : ADHelper::ManualADPlacementType::StoneBrick,
      [self, wood](bool rewarded) {
        // Nothing is granted if the ad wasn't rewarded or the board is gone by then. The batch is
        // worked out at this point, from the level the factory has now.
        if (!rewarded || !self) return;
        GameCenter::Instance()->GetPackageManager().AddGoods(wood ? GoodsType::Plank : GoodsType::Rock,
                                                             self->VideoBatch());
      });
}
