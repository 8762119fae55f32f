#pragma once
#include "engine/ui/Button.h"  // complete, for reading every dialog's close buttons
#include "engine/ui/Dialog.h"

// Every pop-up of the game. DialogManager loads one of each type on demand from
// content/ui/<ClassName>.json; the type's Show and Dismiss pick one of the shared forms
// below, all on real time. OnShow and OnDismiss run as the animation starts, not when it
// ends; a dialog that dismisses with destroy gets OnDismiss once it has been released.
class BaseDialog : public engine::ui::Dialog {
 public:
  bool IsShowing() const { return IsOpen(); }
  virtual void Show() = 0;
  virtual void Dismiss() = 0;

 protected:
  virtual void OnShow() = 0;
  virtual void OnDismiss() = 0;

  void ShowWithFade();
  void ShowWithScale();
  // Hidden and destroyed at once: the next GetDialog of the type loads a fresh one.
  void DismissWithDestroy();
  void DismissWithFade();
  void DismissWithScale();
  void DismissImmediately();

  // The close buttons give the click feedback, then dismiss the dialog its own way.
  void OnCloseButton() override;

  BOOST_DESCRIBE_CLASS(BaseDialog, (engine::ui::Dialog), (), (), ())
};
