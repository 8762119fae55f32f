#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/time/TweenSequence.h"
#include "shell/dialog/BaseDialog.h"

struct ConstructionItemModel;
namespace engine {
class Object;
}
namespace engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

// The warehouse upgrade pop-up: level, capacity now and next, the next level's goods, and the
// upgrade with those goods or after a rewarded video.
class WareHouseUpgradeDialog : public BaseDialog {
 public:
  static constexpr float kUnitSeconds = 0.03f;

  WareHouseUpgradeDialog& Init(const std::string& consId, std::function<void()> onClickUpgradeBtn);
  void Show() override;
  void Dismiss() override;
  void RefreshView();

  const ConstructionItemModel* Model() const { return curConstructionItemModel_; }

  void OnCreate() override;

 protected:
  void OnShow() override {}
  void OnDismiss() override {}

 private:
  void BuildShowAnimation();
  void UpgradeWithGoods();
  void UpgradeByAd();
  void AfterUpgrade();

  engine::Handle<engine::Object> circleWhite;
  engine::Handle<engine::ui::CanvasGroup> circleCanvasGroup;
  engine::Handle<engine::Object> circleGray;
  engine::Handle<engine::Object> bg;
  engine::Handle<engine::ui::Button> upgradeButton;
  engine::Handle<engine::ui::Button> upgradeByAdButton;
  engine::Handle<engine::ui::CanvasGroup> needGoodsCanvasGroup;
  engine::Handle<engine::ui::RectTransform> needGoodsRectTrans;
  engine::Handle<engine::ui::CanvasGroup> closeImage;
  engine::Handle<engine::ui::Text> curLevel;
  engine::Handle<engine::Object> levelBg;
  engine::Handle<engine::Object> hintTextBg;
  engine::Handle<engine::ui::Text> hintText;

  engine::TweenSequence showAni_;
  ConstructionItemModel* curConstructionItemModel_ = nullptr;
  std::function<void()> onClickUpgradeBtn_;

  BOOST_DESCRIBE_CLASS(WareHouseUpgradeDialog, (BaseDialog), (), (),
                       (circleWhite, circleCanvasGroup, circleGray, bg, upgradeButton, upgradeByAdButton,
                        needGoodsCanvasGroup, needGoodsRectTrans, closeImage, curLevel, levelBg, hintTextBg,
                        hintText))
};
