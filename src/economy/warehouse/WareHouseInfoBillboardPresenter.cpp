/*
 * Draws the stock of one warehouse, found in the shared records by consID, and swaps the idle icon
 * for the upgrade button while the player is near. Init has to set consID before RefreshView or
 * the upgrade dialog can find the record. The dialog gets a callback that redraws the board.
 */
#include "economy/warehouse/WareHouseInfoBillboardPresenter.h"

#include <fmt/format.h>

#include "economy/warehouse/WareHouseUpgradeDialog.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/GoodsIconImage.h"

BRISKTOR_COMPONENT(WareHouseInfoBillboardPresenter);

engine::ui::Button* WareHouseInfoBillboardPresenter::UpgradeButton() const {
  return upgradeBtn.Get();
}

void WareHouseInfoBillboardPresenter::OnCreate() {
  if (engine::ui::Button* button = upgradeBtn.Get()) {
    button->AddListener([this] { OpenUpgradeDialog(); });
    // Starts hidden; OnPlayEnter brings it out.
    button->GetObject().SetActive(false);
  }
}

void WareHouseInfoBillboardPresenter::OpenUpgradeDialog() {
  GameHelper::PlayClickSoundAndVibration();
  if (WareHouseUpgradeDialog* dialog = DialogManager::GetDialog<WareHouseUpgradeDialog>()) {
    // The dialog may call back after this board is gone, hence the handle.
    engine::Handle<WareHouseInfoBillboardPresenter> self = this;
    dialog->Init(consID, [self] {
      if (WareHouseInfoBillboardPresenter* board = self.Get()) board->RefreshView();
    });
    dialog->Show();
  }
}

void WareHouseInfoBillboardPresenter::OnPlayEnter() {
  if (engine::ui::Button* button = upgradeBtn.Get()) button->GetObject().SetActive(true);
  if (engine::Object* idle = icon.Get()) idle->SetActive(false);
}

void WareHouseInfoBillboardPresenter::OnPlayExit() {
  if (engine::ui::Button* button = upgradeBtn.Get()) button->GetObject().SetActive(false);
  if (engine::Object* idle = icon.Get()) idle->SetActive(true);
}

void WareHouseInfoBillboardPresenter::RefreshView() {
  const WarehouseStorageModel* record =
      SOCenter::Instance().ConstructionBuildingSoCenter().WarehouseStorageDict.Find(consID);
  // With no record the labels keep what they last showed.
  if (!record) return;
  // Capacity and count take turns, so one number shows at a time: with room for 50, an empty
  // warehouse reads "0/50" and one holding 12 reads "12".
  const bool empty = record->CurrentStorage <= 0;
  if (engine::ui::Text* label = capacity.Get()) {
    label->GetObject().SetActive(empty);
    if (empty) label->SetText(fmt::format("0/{}", record->MaxStorage()));
  }
  if (engine::ui::Text* count = resourceCount.Get()) {
    count->GetObject().SetActive(!empty);
    if (!empty) count->SetText(std::to_string(record->CurrentStorage));
  }
  if (GoodsIconImage* goods = resourceIcon.Get()) {
    goods->GetObject().SetActive(!empty);
    goods->SetGoodsType(record->CurrentGoodsType);
  }
}
