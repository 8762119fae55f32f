#pragma once
#include <functional>
#include <string>

#include "economy/goods/PopInSequence.h"
#include "shell/dialog/BaseDialog.h"

struct ConstructionItemModel;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The factory's level, the goods its next level needs, and two ways up: with the goods, or with
// a rewarded video while goods are missing.
class FactoryUpgradeDialog : public BaseDialog {
 public:
  FactoryUpgradeDialog& Init(const std::string& consID, std::function<void()> onClickUpgradeBtn);
  void Show() override;
  void Dismiss() override;
  void RefreshView();

 protected:
  void OnCreate() override;
  void OnShow() override {}
  void OnDismiss() override {}

 private:
  void OnUpgrade();
  void OnUpgradeByAd();
  void AfterUpgrade();

  engine::Handle<engine::Object> needGoodsRectTrans;
  engine::Handle<engine::ui::Button> upgradeButton;
  engine::Handle<engine::ui::Button> upgradeByAdButton;
  engine::Handle<engine::ui::Text> curLevel;
  engine::Handle<engine::ui::Text> hintText;
  engine::Handle<engine::ui::Image> consIcon;
  engine::Handle<engine::ui::Text> consName;

  // The time unit of the show animation, in seconds.
  float ptf = 0.03f;
  PopInSequence showAni_;
  ConstructionItemModel* curConstructionItemModel_ = nullptr;
  std::function<void()> OnClickUpgradeBtn;
  std::string consId;

  BOOST_DESCRIBE_CLASS(FactoryUpgradeDialog, (BaseDialog), (), (),
                       (needGoodsRectTrans, upgradeButton, upgradeByAdButton, curLevel, hintText, consIcon,
                        consName))
};
