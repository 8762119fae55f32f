/*
 * Shows a mount's name and icon and runs the caller's ride callback when the button is clicked.
 * Init must come before Show, since Show fills the view from the stored mount id. The callback is
 * kept for one offer only: a click uses it up, and Dismiss drops it.
 */
#include "combat/mount/MountDialog.h"

#include "data/MountSO.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/I18N.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/SpriteManager.h"

BRISKTOR_COMPONENT(MountDialog);

void MountDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (ridingButton) ridingButton->AddListener([this] { OnClickRidingButton(); });
}

void MountDialog::OfferRide(const std::string& mountID, std::function<void()> ride) {
  DialogManager::GetDialog<MountDialog>()->Init(mountID, std::move(ride)).Show();
}

void MountDialog::WithdrawRide() {
  // Does nothing when the dialog is not showing, as when the player walks off after it has closed.
  if (DialogManager::IsDialogShowing<MountDialog>()) DialogManager::GetDialog<MountDialog>()->Dismiss();
}

MountDialog& MountDialog::Init(std::string mountID, std::function<void()> onClickRiding) {
  showMountID_ = std::move(mountID);
  onClickRiding_ = std::move(onClickRiding);
  return *this;
}

void MountDialog::Show() {
  RefreshView();
  ShowWithScale();
}

void MountDialog::Dismiss() {
  onClickRiding_ = nullptr;
  DismissImmediately();
}

void MountDialog::RefreshView() {
  const MountSO* record = SOCenter::Instance().MountSOCenter().GetMountSO(showMountID_);
  // An id without a record clears the name, so the text of an earlier mount does not remain.
  if (mountName) mountName->SetText(record ? I18N::Text(record->name_key) : std::string());
  if (mountIcon) {
    const SpriteManager::SpritePtr sprite =
        record ? SpriteManager::Instance().GetMountIcon(record->icon) : nullptr;
    // Hidden when the record or its sprite is missing, for the same reason as the name.
    mountIcon->GetObject().SetActive(sprite != nullptr);
    if (sprite) {
      mountIcon->SetSprite(sprite);
      mountIcon->SetNativeSize();
    }
  }
  if (ridingButton) ridingButton->GetObject().SetActive(true);
}

void MountDialog::OnClickRidingButton() {
  GameHelper::PlayClickSoundAndVibration();
  // The callback may show another dialog; keep ours from being dropped under it.
  std::function<void()> ride = std::move(onClickRiding_);
  // Dismiss empties the callback, so a further click without a new Init calls nothing.
  if (ride) ride();
  Dismiss();
}
