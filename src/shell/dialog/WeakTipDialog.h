#pragma once
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "shell/dialog/BaseDialog.h"

namespace engine::ui {
class Text;
}

// A short notice over the game that closes itself 2.5 s after it was shown, on real time.
// It takes no taps, so play goes on under it.
//   DialogManager::GetDialog<WeakTipDialog>()->SetDescribe("error_no_ad").Show();
class WeakTipDialog : public BaseDialog {
 public:
  static constexpr double kShowSeconds = 2.5;

  engine::Handle<engine::ui::Text> describeText;

  // The text of a key.
  WeakTipDialog& SetDescribe(std::string_view key);
  // A text made by the caller.
  WeakTipDialog& SetDescribeText(std::string text);

  // Each call starts its own closing timer; the first to fire closes the tip.
  void Show() override;
  void Dismiss() override { DismissWithFade(); }

 protected:
  void OnShow() override {}
  void OnDismiss() override {}

  BOOST_DESCRIBE_CLASS(WeakTipDialog, (BaseDialog), (describeText), (), ())
};
