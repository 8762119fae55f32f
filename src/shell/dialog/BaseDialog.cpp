/*
 * Pairs each way of opening or closing a dialog with its hook. OnShow and OnDismiss run only when
 * Open or Close returns true.
 */
#include "shell/dialog/BaseDialog.h"

#include "shell/helper/GameHelper.h"

using Entrance = engine::ui::Dialog::Entrance;
using Exit = engine::ui::Dialog::Exit;

void BaseDialog::ShowWithFade() {
  if (Open(Entrance::Fade)) OnShow();
}

void BaseDialog::ShowWithScale() {
  if (Open(Entrance::Scale)) OnShow();
}

void BaseDialog::DismissWithDestroy() {
  if (Close(Exit::Destroy)) OnDismiss();
}

void BaseDialog::DismissWithFade() {
  if (Close(Exit::Fade)) OnDismiss();
}

void BaseDialog::DismissWithScale() {
  if (Close(Exit::Scale)) OnDismiss();
}

void BaseDialog::DismissImmediately() {
  if (Close(Exit::Immediately)) OnDismiss();
}

void BaseDialog::OnCloseButton() {
  // The feedback comes first because Dismiss may destroy the dialog.
  GameHelper::PlayClickSoundAndVibration();
  Dismiss();
}
