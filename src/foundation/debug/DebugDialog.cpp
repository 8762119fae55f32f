/*
 * Registers the dialog with the game's time manager when it shows and takes it out when it is
 * dismissed, provided a GameCenter exists.
 */
#include "foundation/debug/DebugDialog.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "foundation/TimeManager.h"
#include "shell/GameCenter.h"

BRISKTOR_COMPONENT(DebugDialog);

void DebugDialog::OnShow() {
  if (GameCenter* root = GameCenter::Instance()) root->GetTimeManager().AddTimeController(this);
}

void DebugDialog::OnDismiss() {
  if (GameCenter* root = GameCenter::Instance()) root->GetTimeManager().RemoveTimeController(this);
}
