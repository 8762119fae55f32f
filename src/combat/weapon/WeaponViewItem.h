#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
struct WeaponLevelModel;

// One slot of the open weapon bag: an unlocked weapon to pick with its stars, or a locked one
// greyed.
class WeaponViewItem : public engine::Component {
 public:
  engine::Handle<engine::Object> starParent;
  engine::Handle<engine::ui::Image> weaponIcon;
  engine::Handle<engine::ui::Button> chooseButton;
  std::vector<engine::Handle<engine::ui::Image>> starIcons;
  std::string starSprite;
  std::string emptyStarSprite;

  WeaponViewItem& Init(std::string id, const WeaponLevelModel* weaponLevelModel, bool isUnlock);
  void RefreshView();

  engine::ui::Button* ChooseButton() const;
  const std::string& WeaponId() const { return weaponId_; }
  bool UnLock() const { return unLock_; }

  // The stars of a weapon at `level`: as many slots as its build table has levels above 0
  // (3 without a table), filled below `level`.
  static void RefreshStars(const std::vector<engine::Handle<engine::ui::Image>>& stars,
                           const std::string& weaponId, int level, const std::string& filled,
                           const std::string& empty);
  // The weapon's icon at its level, or its locked icon for level -1; false when there is none.
  static bool SetWeaponIcon(engine::ui::Image& image, const std::string& weaponId, int level);

 private:
  bool unLock_ = false;
  std::string weaponId_;
  const WeaponLevelModel* curWeaponLevelModel_ = nullptr;

  BOOST_DESCRIBE_CLASS(WeaponViewItem, (engine::Component),
                       (starParent, weaponIcon, chooseButton, starIcons, starSprite, emptyStarSprite), (), ())
};
