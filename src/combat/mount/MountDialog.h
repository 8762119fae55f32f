#pragma once
#include <functional>
#include <string>

#include "shell/dialog/BaseDialog.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// Offered by a mount the player walks into: ride it, or close.
//   DialogManager::GetDialog<MountDialog>()->Init("Pony", [this] { Ride(); }).Show();
class MountDialog : public BaseDialog {
 public:
  engine::Handle<engine::ui::Button> ridingButton;
  // The mount's icon (its record's `icon` among the mount icons), and its name beside it.
  engine::Handle<engine::ui::Image> mountIcon;
  engine::Handle<engine::ui::Text> mountName;

  // Shows the dialog for a mount the player walked into; closes it when the player walks off.
  static void OfferRide(const std::string& mountID, std::function<void()> ride);
  static void WithdrawRide();

  MountDialog& Init(std::string mountID, std::function<void()> onClickRiding);
  void Show() override;
  // Drops the ride callback and closes at once.
  void Dismiss() override;

 protected:
  void OnCreate() override;
  void OnShow() override {}
  void OnDismiss() override {}

 private:
  void RefreshView();
  void OnClickRidingButton();

  std::string showMountID_;
  std::function<void()> onClickRiding_;

  BOOST_DESCRIBE_CLASS(MountDialog, (BaseDialog), (ridingButton, mountIcon, mountName), (), ())
};
