#pragma once
#include "engine/core/Handle.h"
#include "shell/dialog/BaseDialog.h"

namespace engine::ui {
class Button;
}

// The rating prompt: confirming marks the player as having rated, asks the store for a review
// and reports the rating; either button closes it for good, so a later showing is fresh.
//   DialogManager::GetDialog<ScoringDialog>()->Show();
class ScoringDialog : public BaseDialog {
 public:
  static constexpr const char* HasScoredKey = "ScoringDialog.HSK";

  engine::Handle<engine::ui::Button> cancelButton;
  engine::Handle<engine::ui::Button> confirmButton;

  void Show() override { ShowWithScale(); }
  void Dismiss() override { DismissWithDestroy(); }

  void OnCreate() override;

 protected:
  void OnShow() override {}
  void OnDismiss() override {}

 private:
  void Confirm();

  BOOST_DESCRIBE_CLASS(ScoringDialog, (BaseDialog), (cancelButton, confirmButton), (), ())
};
