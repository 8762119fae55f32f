#pragma once
#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "shell/dialog/BaseDialog.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// An error in words with one button that runs the caller's action and closes the dialog;
// the start-up chain retries through it. Destroyed on dismissal, so each error shows on a
// fresh dialog.
//   DialogManager::GetDialog<ErrorDialog>()->Init(error, [this] { StartGame(); }).Show();
class ErrorDialog : public BaseDialog {
 public:
  engine::Handle<engine::ui::Text> description;
  engine::Handle<engine::ui::Button> configButton;

  // Shows the text of `descriptionKey`.
  ErrorDialog& Init(std::string_view descriptionKey, std::function<void()> action);
  // "error_network" for a failed web request, else (also for none) "error_default".
  ErrorDialog& Init(std::exception_ptr exception, std::function<void()> action);
  void SetDescriptionByKey(std::string_view key);
  // The button's only action: click feedback, `action` when there is one, then Dismiss.
  void SetConfigButtonCallBack(std::function<void()> action);

  void Show() override { ShowWithScale(); }
  void Dismiss() override { DismissWithDestroy(); }

 protected:
  void OnShow() override {}
  void OnDismiss() override {}

  BOOST_DESCRIBE_CLASS(ErrorDialog, (BaseDialog), (description, configButton), (), ())
};
