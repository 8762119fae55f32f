/*
 * Keeps the weapon bag in step with the player's career and weapons, and turns taps on it into
 * weapon changes. Taps and three notifications lead into RefreshView, which rebuilds the weapon
 * lists from the player's current state and fills the slots through RefreshSingleWeapon. Upgrades
 * also leave a mark in needShowHighLightDict_, and the mark makes a later refresh blink that
 * weapon, even after a career change. Observers are registered in OnCreate and must be removed in
 * OnDestroy, because their callbacks hold a plain pointer to the bag.
 */
#include "combat/weapon/WeaponBagPresenter.h"

#include <algorithm>
#include <any>

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "combat/weapon/WeaponViewItem.h"
#include "data/WeaponBuildModel.h"
#include "data/WeaponLevelModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/NotificationCenter.h"
#include "foundation/PlayerPrefs.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/UIManager.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(WeaponBagPresenter);

namespace {
using Career = GameConstant::CareerType;

// Null while there is no player or the player has no model, so callers test the result before
// reading ID or Level.
const WeaponLevelModel* WeaponInHand() {
  const PlayerPresenter* player = CurrentPlayer();
  return player && player->Model() ? player->Model()->WeaponLevelModel() : nullptr;
}

// Falls back to None without a player, which OnPlayerCareerChanged takes as the signal to hide the
// bag.
Career CareerOfPlayer() {
  const PlayerPresenter* player = CurrentPlayer();
  return player && player->Model() ? player->Model()->CareerType() : Career::None;
}

ConstructionManager& Constructions() {
  return GameCenter::Instance()->GetConstructionManager();
}

}  // namespace

WeaponViewItem* WeaponBagPresenter::WeaponTwo() const {
  return weaponTwo.Get();
}

engine::ui::Image* WeaponBagPresenter::Gray() const {
  return gray.Get();
}

void WeaponBagPresenter::OnCreate() {
  NotificationCenter& center = NotificationCenter::DefaultCenter();
  center.AddObserver(this, NotificationCenter::Name::PlayerCareerChanged,
                     [this] { OnPlayerCareerChanged(); });
  // std::any_cast matches the exact stored type and its pointer form gives null instead of
  // throwing, so an enum and a plain int need separate attempts. Other payloads are ignored.
  center.AddObserver(this, NotificationCenter::Name::CareerHomeUpgrade,
                     [this](const NotificationCenter::Args& args) {
                       if (args.empty()) return;
                       if (const auto* career = std::any_cast<Career>(&args[0]))
                         OnCareerHomeUpgrade(static_cast<int>(*career));
                       else if (const auto* number = std::any_cast<int>(&args[0]))
                         OnCareerHomeUpgrade(*number);
                     });
  center.AddObserver(this, NotificationCenter::Name::WeaponUpgraded,
                     [this](const NotificationCenter::Args& args) {
                       if (args.empty()) return;
                       if (const auto* id = std::any_cast<std::string>(&args[0])) OnWeaponUpgraded(*id);
                     });
}

void WeaponBagPresenter::OnStart() {
  if (engine::ui::Button* button = weaponBagButton.Get()) button->AddListener([this] { OnClickBag(); });
  // The change-weapon finger points at the bag, and at slot two once it is open.
  if (FingerPresenter* fingers = GameCenter::Instance()->GetUIManager().GetFingerPresenter())
    fingers->SetSpot(FingerPresenter::GuideType::ChangeWeapon,
                     [bag = engine::Handle<WeaponBagPresenter>(this)]() -> engine::Object* {
                       const WeaponBagPresenter* shown = bag.Get();
                       if (!shown) return nullptr;
                       return shown->OpenState() ? ObjectOf(shown->weaponTwo) : ObjectOf(shown->gray);
                     });
  RefreshView();
}

void WeaponBagPresenter::OnDestroy() {
  NotificationCenter& center = NotificationCenter::DefaultCenter();
  center.RemoveObserver(this, NotificationCenter::Name::PlayerCareerChanged);
  center.RemoveObserver(this, NotificationCenter::Name::CareerHomeUpgrade);
  center.RemoveObserver(this, NotificationCenter::Name::WeaponUpgraded);
}

// Changes only interactable; visibility and raycast blocking are set elsewhere, in RefreshView and
// OnPlayerCareerChanged.
void WeaponBagPresenter::SetTouchable(bool touchable) {
  if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->interactable = touchable;
}

void WeaponBagPresenter::OnClickBag() {
  GameHelper::PlayClickSoundAndVibration();
  if (openState_) {
    // Number 1 stands for the weapon in hand, and without a callback the bag folds with no weapon
    // change.
    PlayHideAni(1, nullptr);
    return;
  }
  // Refreshing first makes the column open with the current weapons, levels and locks.
  RefreshView();
  PlayShowAni();
}

void WeaponBagPresenter::RefreshView() {
  engine::ui::CanvasGroup* group = canvasGroup.Get();
  const PlayerPresenter* player = CurrentPlayer();
  const bool holding = player && player->CurrentWeapon();
  // Alpha alone would leave an invisible bag that still catches taps, so raycasts are switched
  // together with it.
  if (group) {
    group->alpha = holding ? 1.f : 0.f;
    group->blocksRaycasts = holding;
  }
  const WeaponLevelModel* held = WeaponInHand();
  // With nothing in hand the lists and slots keep their contents from the last refresh.
  if (!holding || !held) return;
  if (engine::ui::Image* icon = curWeaponIcon.Get())
    WeaponViewItem::SetWeaponIcon(*icon, held->ID, held->Level);
  WeaponViewItem::RefreshStars(starIcons, held->ID, held->Level, starSprite, emptyStarSprite);
  if (const bool* loop = needShowHighLightDict_.Find(held->ID)) PlayHighLightAni(held->ID, 1, *loop);

  const Career career = CareerOfPlayer();
  // Rebuilt on every refresh, so a weapon that has just been taken in hand drops out. Being in
  // this map is what marks a weapon as unlocked in the loop below.
  unlockAndUnusedWeaponByCareerDict_.Clear();
  for (const WeaponLevelModel* weapon : Constructions().AvailableWeaponLevelModels(career))
    if (weapon->ID != held->ID) unlockAndUnusedWeaponByCareerDict_.Set(weapon->ID, weapon);
  allWeapon_ = Constructions().AllWeapons(career);

  int order = 2;
  // The held weapon is skipped without using up a number. With weapons A, B and C and B in hand, A
  // gets order 2 and C gets order 3. The number advances even when a slot is unset, so C does not
  // move into A's place.
  for (const auto& [id, level] : allWeapon_) {
    if (id == held->ID) continue;
    WeaponViewItem* slot = order == 2 ? weaponTwo.Get() : weaponThree.Get();
    if (slot) {
      if (const WeaponLevelModel* const* record = unlockAndUnusedWeaponByCareerDict_.Find(id)) {
        RefreshSingleWeapon(*slot, id, *record, order, true);
        if (const bool* loop = needShowHighLightDict_.Find(id)) PlayHighLightAni(id, order, *loop);
      } else {
        RefreshSingleWeapon(*slot, id, nullptr, order, false);
      }
    }
    ++order;
  }
  // One weapon alone is the one in hand, so the arrow needs at least two to have something to
  // open.
  if (arrow) arrow->SetActive(allWeapon_.size() > 1);
}

void WeaponBagPresenter::RefreshSingleWeapon(WeaponViewItem& weaponViewItem, const std::string& weaponId,
                                             const WeaponLevelModel* weaponModel, int order, bool unLock) {
  weaponViewItem.Init(weaponId, weaponModel, unLock).RefreshView();
  engine::ui::Button* button = weaponViewItem.ChooseButton();
  if (!button) return;
  button->interactable = unLock;
  // Slots are refreshed repeatedly, and listeners left from earlier would also run on the next
  // tap. Clearing comes before the lock check so that a slot which now shows a locked weapon keeps
  // no old choice.
  button->RemoveAllListeners();
  if (!unLock) return;
  // The model pointer is kept until the hide callback runs, so the model has to outlive that
  // moment. The player is looked up only then, and no change happens if there is none.
  button->AddListener([this, weaponModel, order] {
    GameHelper::PlayClickSoundAndVibration();
    PlayHideAni(order, [weaponModel] {
      if (PlayerPresenter* player = CurrentPlayer()) player->ChangeWeapon(weaponModel);
    });
    const WeaponLevelModel* held = WeaponInHand();
    if (held && held->ID == "Spear") PlayerPrefs::SetInt(Keys::PUT_ON_WARRIOR_HAT_FIRST_TIME, 1);
  });
}

// Uses the same numbering as the slots: 1 is the weapon in hand, 2 and 3 the others. Any other
// number gives null.
engine::ui::Image* WeaponBagPresenter::HighLight(int weaponNum) const {
  switch (weaponNum) {
    case 1:
      return highLight1.Get();
    case 2:
      return highLight2.Get();
    case 3:
      return highLight3.Get();
    default:
      return nullptr;
  }
}

void WeaponBagPresenter::OnPlayerCareerChanged() {
  const Career career = CareerOfPlayer();
  if (engine::ui::CanvasGroup* group = canvasGroup.Get()) {
    group->alpha = career == Career::None ? 0.f : 1.f;
    group->blocksRaycasts = career != Career::None;
  }
  if (career == Career::None) return;
  const WeaponLevelModel* held = WeaponInHand();
  bool waiting = false;
  // An unlocked weapon counts as waiting when it has a blink mark and is not in hand; such a
  // weapon opens the bag at once.
  for (const WeaponLevelModel* weapon : Constructions().AvailableWeaponLevelModels(career))
    if (needShowHighLightDict_.Contains(weapon->ID) && (!held || weapon->ID != held->ID)) waiting = true;
  if (waiting) {
    // RefreshView starts the blinks of marked weapons, so old ones are stopped before it and not
    // after.
    KillHighLightAni();
    RefreshView();
    PlayShowAni();
  } else if (openState_) {
    // An open bag is folded first, with the refresh handed over as the callback.
    PlayHideAni(1, [this] { RefreshView(); });
  } else {
    RefreshView();
  }
  TryAddChangeWeaponGuide();
}

void WeaponBagPresenter::OnCareerHomeUpgrade(int careerNumber) {
  const auto career = static_cast<Career>(careerNumber);
  const std::vector<const WeaponLevelModel*> weapons = Constructions().AvailableWeaponLevelModels(career);
  // Marks the last available weapon of the upgraded career with a looping blink. This happens for
  // any career: if a hunter's player upgrades the warrior house, the mark stays until a switch to
  // warrior finds it in OnPlayerCareerChanged.
  if (!weapons.empty()) needShowHighLightDict_.Set(weapons.back()->ID, true);
  if (CareerOfPlayer() == career) {
    RefreshView();
    PlayShowAni();
  }
  TryAddChangeWeaponGuide();
}

void WeaponBagPresenter::OnWeaponUpgraded(const std::string& weaponId) {
  // An existing mark is kept, so a looping one set by a house upgrade is not replaced by a single
  // blink.
  if (!needShowHighLightDict_.Contains(weaponId)) needShowHighLightDict_.Set(weaponId, false);
  RefreshView();
  const WeaponLevelModel* held = WeaponInHand();
  // The refresh above is enough when the bag is already open or the upgraded weapon is the one in
  // hand.
  if (openState_ || (held && held->ID == weaponId)) return;
  const WeaponBuildLevelDict* builds =
      SOCenter::Instance().ConstructionBuildingSoCenter().WeaponBuildDict.Find(weaponId);
  // The career comes from the first entry of the weapon's build table; an upgrade for another
  // career does not open the bag.
  if (builds && !builds->Empty() && builds->begin()->second.CareerType == CareerOfPlayer()) PlayShowAni();
}

void WeaponBagPresenter::TryAddChangeWeaponGuide() {
  if (!ShouldGuideChangeWeapon()) return;
  UIManager& ui = GameCenter::Instance()->GetUIManager();
  FingerPresenter* fingers = ui.GetFingerPresenter();
  MainUIPresenter* hud = ui.GetMainUIPresenter();
  // The finger's target is the spot registered for the same guide type in OnStart.
  if (fingers && hud) fingers->AddFingerGuide(FingerPresenter::GuideType::ChangeWeapon, &hud->GetObject());
}

// A missing preference reads as 0, meaning not yet switched; the choose listener stores 1. The
// level must equal 2, so at level 3 the guide is no longer offered.
bool WeaponBagPresenter::ShouldGuideChangeWeapon() const {
  return CareerOfPlayer() == Career::Warrior && Constructions().CareerConsLevel(Career::Warrior) == 2 &&
         PlayerPrefs::GetInt(Keys::PUT_ON_WARRIOR_HAT_FIRST_TIME, 0) == 0;
}
