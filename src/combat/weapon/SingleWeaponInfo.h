#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
struct WeaponLevelModel;

// One weapon panel of a career house's dialog: icon and stars, damage and attack speed with
// the next level's gain, the goods the next level costs (red where short) and the upgrade
// button that pays them.
class SingleWeaponInfo : public engine::Component {
 public:
  engine::Handle<engine::Object> lockState;
  engine::Handle<engine::Object> unlockState;
  engine::Handle<engine::ui::CanvasGroup> infoCg;
  engine::Handle<engine::ui::Text> damageNum;
  engine::Handle<engine::ui::Text> attackSpeedNum;
  engine::Handle<engine::Object> needGoodsParentTrans;
  engine::Handle<engine::ui::Button> upgradeButton;
  engine::Handle<engine::ui::Image> unLockIcon;
  engine::Handle<engine::ui::Image> lockIcon;
  engine::Handle<engine::ui::Text> hintText;
  engine::Handle<engine::ui::Image> circleSubBg;
  engine::Handle<engine::ui::Image> circleSupBg;
  engine::Handle<engine::ui::RectTransform> circleSubBgRectTrans;
  engine::Handle<engine::ui::RectTransform> circleSupBgRectTrans;
  std::string unlockSubSprite;
  std::string unlockSupSprite;
  std::string lockSubSprite;
  std::string lockSupSprite;
  engine::Handle<engine::ui::Image> upgradeBtnImage;
  std::string greenBtnSprite;
  std::string grayBtnSprite;
  std::vector<engine::Handle<engine::ui::Image>> starIcons;
  std::string starSprite;
  std::string emptyStarSprite;
  // The unit of the panel's animation times, in seconds.
  float ptf = 0.05f;

  void InitUnLockView(const WeaponLevelModel* wapon, std::function<void()> onWeaponUpgrade);
  // Without an id the icon stays as it is.
  void InitLockView(const std::string& lockWeaponId = {});
  void RefreshView(const WeaponLevelModel* wapon, bool unlock);
  // Before the dialog's own show animation: folded, numbers and button hidden.
  void ResetState();
  void PlayAni();
  // The dialog offers a short goods of the house upgrade itself; the panel then offers none.
  void SetHouseOffersGoods(bool offers) { upgradeHouseNeedAdRes_ = offers; }

  bool GoodsEnough() const { return goodsEnough_; }
  engine::ui::Button* UpgradeButton() const;

  void OnCreate() override;

 private:
  void OnClickUpgrade();
  void ListPrice(const WeaponLevelModel& weapon);

  engine::TweenSequence showAni_;
  const WeaponLevelModel* wapon_ = nullptr;
  std::string curLockWeaponId_;
  std::function<void()> onWeaponUpgrade_;
  bool goodsEnough_ = true;
  bool upgradeHouseNeedAdRes_ = false;

  BOOST_DESCRIBE_CLASS(SingleWeaponInfo, (engine::Component),
                       (lockState, unlockState, infoCg, damageNum, attackSpeedNum, needGoodsParentTrans,
                        upgradeButton, unLockIcon, lockIcon, hintText, circleSubBg, circleSupBg,
                        circleSubBgRectTrans, circleSupBgRectTrans, unlockSubSprite, unlockSupSprite,
                        lockSubSprite, lockSupSprite, upgradeBtnImage, greenBtnSprite, grayBtnSprite,
                        starIcons, starSprite, emptyStarSprite, ptf),
                       (), ())
};
