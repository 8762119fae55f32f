#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine::ui
class WeaponViewItem;
struct WeaponLevelModel;

// The weapon bag on the HUD: the weapon in hand with its stars. A tap opens it into a column
// with the career's other weapons, unlocked ones to pick and locked ones greyed; a pick folds
// it and puts that weapon in hand. A newly unlocked or upgraded weapon opens it by itself and
// blinks.
class WeaponBagPresenter : public engine::Component {
 public:
  struct Keys {
    static constexpr const char* PUT_ON_WARRIOR_HAT_FIRST_TIME = "PutOnWarriorHatFirstTime";
  };

  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
  engine::Handle<engine::ui::Image> gray;
  engine::Handle<engine::ui::Image> grayDark;
  engine::Handle<engine::ui::Image> white;
  engine::Handle<engine::ui::RectTransform> subGray;
  engine::Handle<engine::ui::RectTransform> up;
  engine::Handle<engine::ui::RectTransform> down;
  engine::Handle<engine::ui::Image> downImage;
  engine::Handle<engine::ui::RectTransform> weaponBgRectTrans;
  engine::Handle<engine::Object> arrow;
  engine::Handle<WeaponViewItem> weaponTwo;
  engine::Handle<WeaponViewItem> weaponThree;
  engine::Handle<engine::ui::Image> highLight1;
  engine::Handle<engine::ui::Image> highLight2;
  engine::Handle<engine::ui::Image> highLight3;
  engine::Handle<engine::ui::Button> weaponBagButton;
  engine::Handle<engine::ui::Image> curWeaponIcon;
  std::vector<engine::Handle<engine::ui::Image>> starIcons;
  std::string starSprite;
  std::string emptyStarSprite;
  // The unit of every bag animation time, in seconds.
  float time = 0.03f;

  void RefreshView();
  void PlayShowAni();
  void PlayHideAni(int clickNum, std::function<void()> callBack);
  void RefreshSingleWeapon(WeaponViewItem& weaponViewItem, const std::string& weaponId,
                           const WeaponLevelModel* weaponModel, int order, bool unLock);
  void PlayHighLightAni(const std::string& weaponId, int weaponNum, bool loop);
  void KillHighLightAni();
  static void SetRectSize(engine::ui::RectTransform& rectTransform, float t, engine::Vec2 startValue,
                          engine::Vec2 endValue);

  bool OpenState() const { return openState_; }
  WeaponViewItem* WeaponTwo() const;
  engine::ui::Image* Gray() const;
  // The weapons of the career at the last refresh: id and level, -1 when locked.
  const std::vector<std::pair<std::string, int>>& AllWeapon() const { return allWeapon_; }
  // A warrior whose house stands at level 2 and who has never switched away from the Spear is
  // shown how to change weapons.
  bool ShouldGuideChangeWeapon() const;
  bool IsWaitingToBlink(const std::string& weaponId) const {
    return needShowHighLightDict_.Contains(weaponId);
  }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // The object of a part of the bag; none while the part is unset.
  template <class T>
  static engine::Object* ObjectOf(const engine::Handle<T>& handle) {
    T* component = handle.Get();
    return component ? &component->GetObject() : nullptr;
  }
  void OnClickBag();
  void OnPlayerCareerChanged();
  void OnCareerHomeUpgrade(int career);
  void OnWeaponUpgraded(const std::string& weaponId);
  // Step 4 of a career change: the finger that shows how to change weapons.
  void TryAddChangeWeaponGuide();
  void SetTouchable(bool touchable);
  bool HasFewerThanTwoWeapons() const { return allWeapon_.size() < 2; }
  bool HasThreeWeapons() const { return allWeapon_.size() >= 3; }
  engine::ui::Image* HighLight(int weaponNum) const;

  engine::TweenSequence showAni_;
  engine::TweenSequence hideAni_;
  bool openState_ = false;
  engine::OrderedMap<std::string, bool> needShowHighLightDict_;
  engine::OrderedMap<std::string, const WeaponLevelModel*> unlockAndUnusedWeaponByCareerDict_;
  std::vector<std::pair<std::string, int>> allWeapon_;

  BOOST_DESCRIBE_CLASS(WeaponBagPresenter, (engine::Component),
                       (canvasGroup, gray, grayDark, white, subGray, up, down, downImage, weaponBgRectTrans,
                        arrow, weaponTwo, weaponThree, highLight1, highLight2, highLight3, weaponBagButton,
                        curWeaponIcon, starIcons, starSprite, emptyStarSprite, time),
                       (), ())
};
