#include "bot/Bot.h"

#include "bot/BotSight.h"
#include "combat/player/PlayerPresenter.h"
#include "data/WeaponLevelModel.h"
#include "economy/career/CareerHomePresenter.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "world/construction/ConstructionManager.h"

namespace bot {

// Into the hat of that career at its house.
bool Bot::WearHat(int career) {
  GameCenter* root = Root();
  if (!root) return false;
  const auto* house =
      dynamic_cast<const CareerHomePresenter*>(root->GetConstructionManager().GetConstructionPresenter(
          ConstructionManager::ConsID(static_cast<Career>(career))));
  if (!house) return false;
  if (WalkTo(house->HatPos(), kArrived)) return true;
  // On the stand: a step on the spot puts it on.
  hands_.stick(0, 1, kStride);
  return true;
}

// The weapon bag: open it, then pick that weapon; first the career that wields it.
bool Bot::HoldWeapon(int weapon) {
  const auto type = static_cast<GameConstant::WeaponType>(weapon);
  const Career career = GameConstant::JudgeCareerWith(type);
  if (CareerOfPlayer() != career) return WearHat(static_cast<int>(career));
  const PlayerPresenter* player = Player();
  const PlayerModel* model = player ? player->Model() : nullptr;
  const WeaponLevelModel* held = model ? model->WeaponLevelModel() : nullptr;
  if (held && held->WeaponType == type) return false;
  GameCenter* root = Root();
  if (!root) return false;
  // The bag lists the career's other weapons in table order from its second slot.
  int order = 2;
  for (const auto& [id, level] : root->GetConstructionManager().AllWeapons(career)) {
    if (held && id == held->ID) continue;
    bool wanted = false;
    for (const WeaponLevelModel* unlocked : root->GetConstructionManager().AvailableWeaponLevelModels(career))
      wanted = wanted || (unlocked->ID == id && unlocked->WeaponType == type);
    if (wanted) {
      const std::string slot = order == 2 ? "WeaponTwo/Choose" : "WeaponThree/Choose";
      if (hands_.tap(slot)) return true;
      return hands_.tap("WeaponBagButton");
    }
    ++order;
  }
  return false;
}

// The career's unlocked weapon that deals the most per second.
std::optional<int> Bot::StrongestWeapon() const {
  GameCenter* root = Root();
  if (!root) return std::nullopt;
  std::optional<int> best;
  float most = 0;
  for (const WeaponLevelModel* weapon :
       root->GetConstructionManager().AvailableWeaponLevelModels(CareerOfPlayer()))
    if (const float rate = weapon->BaseDamage * weapon->BaseAttackSpeed; weapon && rate > most) {
      most = rate;
      best = static_cast<int>(weapon->WeaponType);
    }
  return best;
}

}  // namespace bot
