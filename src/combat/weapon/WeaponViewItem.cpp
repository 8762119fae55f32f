/*
 * Draws one weapon slot from the state that Init stores, so Init has to come before RefreshView.
 * The static icon and star helpers work on images passed in, which lets the bag draw the weapon in
 * hand by the same rules.
 */
#include "combat/weapon/WeaponViewItem.h"

#include <fmt/format.h>

#include "data/WeaponBuildModel.h"
#include "data/WeaponLevelModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/SpriteManager.h"

BRISKTOR_COMPONENT(WeaponViewItem);

namespace {
// Star slots of a weapon without a build table.
constexpr int kDefaultStarSlots = 3;
}  // namespace

// Only stores the values and returns the item, so a call to RefreshView can be chained on.
WeaponViewItem& WeaponViewItem::Init(std::string id, const WeaponLevelModel* weaponLevelModel,
                                     bool isUnlock) {
  weaponId_ = std::move(id);
  curWeaponLevelModel_ = weaponLevelModel;
  unLock_ = isUnlock;
  return *this;
}

engine::ui::Button* WeaponViewItem::ChooseButton() const {
  return chooseButton.Get();
}

bool WeaponViewItem::SetWeaponIcon(engine::ui::Image& image, const std::string& weaponId, int level) {
  // Level 2 of "Spear" looks up "Spear_2", while -1 looks up plain "Spear".
  const std::string name = level < 0 ? weaponId : fmt::format("{}_{}", weaponId, level);
  SpriteManager::SpritePtr sprite = SpriteManager::Instance().GetWeaponIcon(name);
  // A missing icon leaves the previous one in place.
  if (!sprite) return false;
  image.SetSprite(std::move(sprite));
  // Must follow SetSprite, since the size is taken from the sprite now set.
  image.SetNativeSize();
  return true;
}

void WeaponViewItem::RefreshStars(const std::vector<engine::Handle<engine::ui::Image>>& stars,
                                  const std::string& weaponId, int level, const std::string& filled,
                                  const std::string& empty) {
  const WeaponBuildLevelDict* builds =
      SOCenter::Instance().ConstructionBuildingSoCenter().WeaponBuildDict.Find(weaponId);
  // The table's level 0 entry earns no star, so four entries give three slots. At level 2 the
  // first two are filled, the third is empty and further images are hidden.
  const int slots = builds ? static_cast<int>(builds->Size()) - 1 : kDefaultStarSlots;
  for (size_t k = 0; k < stars.size(); ++k) {
    engine::ui::Image* star = stars[k].Get();
    if (!star) continue;
    const int index = static_cast<int>(k);
    star->GetObject().SetActive(index < slots);
    if (index < slots) star->SetSprite(index < level ? filled : empty);
  }
}

void WeaponViewItem::RefreshView() {
  engine::ui::Image* icon = weaponIcon.Get();
  if (!unLock_) {
    if (icon) SetWeaponIcon(*icon, weaponId_, -1);
    if (starParent) starParent->SetActive(false);
    return;
  }
  // Unlocked but without a model, the slot keeps its previous look.
  if (!curWeaponLevelModel_) return;
  const WeaponLevelModel& weapon = *curWeaponLevelModel_;
  if (icon) SetWeaponIcon(*icon, weapon.ID, weapon.Level);
  if (starParent) starParent->SetActive(true);
  RefreshStars(starIcons, weapon.ID, weapon.Level, starSprite, emptyStarSprite);
}
