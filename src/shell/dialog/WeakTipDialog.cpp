/*
 * Fills the label from a key or a ready text, then scales the tip in and arms the timer that
 * dismisses it.
 */
#include "shell/dialog/WeakTipDialog.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/time/Timer.h"
#include "engine/ui/Text.h"
#include "foundation/localization/I18N.h"

BRISKTOR_COMPONENT(WeakTipDialog);

WeakTipDialog& WeakTipDialog::SetDescribe(std::string_view key) {
  return SetDescribeText(I18N::Text(key));
}

WeakTipDialog& WeakTipDialog::SetDescribeText(std::string text) {
  if (describeText) describeText->SetText(std::move(text));
  // Returned even without a label, so Show can still be chained.
  return *this;
}

void WeakTipDialog::Show() {
  ShowWithScale();
  engine::After(kShowSeconds).Unscaled().BoundTo(*this).Do([this] { Dismiss(); });
}
