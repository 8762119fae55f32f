#pragma once
#include <functional>
#include <string>

#include "data/ConsType.h"
#include "economy/goods/PopInSequence.h"
#include "shell/dialog/BaseDialog.h"

struct ConstructionItemModel;
struct WeaponLevelModel;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// A career house's pop-up: the career hat of its level, the goods the next level needs (red
// where short), the upgrade button, and one weapon slot per house level, unlocked or still to
// come. A missing cheap raw material is offered by the shortage button.
class CareerHouseInfoDialog : public BaseDialog {
 public:
  static int MaxLevel(ConsType type) { return type == ConsType::WorkerHouse ? 1 : 3; }

  CareerHouseInfoDialog& Init(ConstructionItemModel* constructionItemModel, ConsType type,
                              std::function<void()> onClickUpgradeBtn);
  void Show() override;
  void Dismiss() override;
  void RefreshView();

  // True while the dialog asks the shortage button for a material of the house upgrade.
  bool UpgradeHouseNeedAdRes = false;
  bool GoodsEnough() const { return goodsEnough; }
  ConsType HouseType() const { return consType; }
  // The first weapon slot's upgrade button while it can be seen: where the tutorial finger points.
  engine::Object* WeaponOneUpgradeButton() const;

 protected:
  void OnCreate() override;
  void OnShow() override {}
  void OnDismiss() override {}

 private:
  void OnUpgrade();
  void RefreshWeapons(int level);

  engine::Handle<engine::ui::Image> careerIcon;
  engine::Handle<engine::ui::Text> houseName;
  engine::Handle<engine::ui::Text> curLevel;
  engine::Handle<engine::Object> weaponInfoParentTrans;
  engine::Handle<engine::ui::Button> weaponOneUpgradeBtn;
  engine::Handle<engine::Object> needGoodsRectTrans;
  engine::Handle<engine::Object> upgradeButtons;
  engine::Handle<engine::ui::Button> upgradeButton;
  engine::Handle<engine::ui::Image> upgradeBtnImage;
  std::string greenBtnSprite = "buttons/green";
  std::string grayBtnSprite = "buttons/grey";

  // The time unit of the show animation, in seconds.
  float ptf = 0.03f;
  // Heights of the window below the top level, and at it with one weapon slot, and of a slot.
  float bgHeight = 960;
  float compactBgHeight = 610;
  float slotHeight = 128;
  // Where the hat stands beside the costs below the top level.
  float hatX = -170;
  PopInSequence showAni_;
  std::function<void()> OnClickUpgradeBtn;
  ConsType consType = ConsType::WarriorHouse;
  ConstructionItemModel* constructionItemModel_ = nullptr;
  bool goodsEnough = true;

  BOOST_DESCRIBE_CLASS(CareerHouseInfoDialog, (BaseDialog), (), (),
                       (careerIcon, houseName, curLevel, weaponInfoParentTrans, weaponOneUpgradeBtn,
                        needGoodsRectTrans, upgradeButtons, upgradeButton, upgradeBtnImage, greenBtnSprite,
                        grayBtnSprite))
};
