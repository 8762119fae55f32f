#include "shell/dialog/WeakTipDialog.h"

void WeakTipDialog::ShowTip(std::string_view key) {
  WeakTipDialog& tip = Instance();
  tip.SetDescribe(key);
  tip.Show();
}
