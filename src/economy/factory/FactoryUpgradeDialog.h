#pragma once
#include "economy/goods/ConstructionUpgradeDialog.h"
#include "economy/goods/PopInSequence.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The factory's upgrade pop-up, under its title bar with the factory's name and picture.
class FactoryUpgradeDialog : public ConstructionUpgradeDialog {
 protected:
  void BuildShowAnimation() override;
  void RestartShowAnimation() override { showAni_.Restart(); }
  void DrawHeader(const ConstructionItemModel& model) override;
  void DrawHint(int level) override;
  void ShowUpgradeVideo(std::function<void(bool rewarded)> onClosed) override;

 private:
  engine::Handle<engine::ui::Image> consIcon;
  engine::Handle<engine::ui::Text> consName;

  // The time unit of the show animation, in seconds.
  float ptf = 0.03f;
  PopInSequence showAni_;

  BOOST_DESCRIBE_CLASS(FactoryUpgradeDialog, (ConstructionUpgradeDialog), (), (), (consIcon, consName))
};
