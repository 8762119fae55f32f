/*
 * Works out the player's combat flag once per frame from who targets it and where it stands, and
 * has the music re-chosen when enemy focus begins or ends.
 */
#include "combat/player/PlayerFocus.h"

#include "combat/player/PlayerPresenter.h"
#include "economy/camp/CampManager.h"
#include "economy/camp/CampPresenter.h"
#include "foundation/sound/SoundPresenter.h"
#include "progression/tower/TowerManager.h"
#include "shell/GameCenter.h"

// A dead enemy may still hold its target, so it is tested for life first.
bool PlayerFocus::AnyEnemyTargetsPlayer() const {
  for (const Creature* enemy : player_.FocusCandidates())
    if (enemy->IsAlive() && enemy->Target() == &player_.GetObject()) return true;
  return false;
}

// False outside a camp, and also when the manager has no presenter for the camp's ID.
bool PlayerFocus::InUnfinishedCamp() const {
  const auto& camp = player_.Areas().CampID();
  const CampPresenter* presenter = camp ? GameCenter::Instance()->GetCampManager().GetCamp(*camp) : nullptr;
  return presenter && presenter->ClearProgress() < 1;
}

void PlayerFocus::CheckIsCombatStatus() {
  const double now = player_.Now();
  if (AnyEnemyTargetsPlayer()) {
    if (!isFocusedByEnemy_) {
      isFocusedByEnemy_ = true;
      SoundPresenter::Instance()->AutoChangeBGM();
      player_.Riding().OfferTipForCombat();
    }
    // Cleared on each focused frame, so the delay starts afresh when focus is lost.
    isOutOfFocusOver3Second_ = false;
  } else {
    if (isFocusedByEnemy_) {
      isFocusedByEnemy_ = false;
      SoundPresenter::Instance()->AutoChangeBGM();
      outOfFocusTime_ = now;
    }
    // Focus lost at 10.0 s keeps the flag up through 13.0 s. The start value of -999 lets a fresh
    // player begin out of combat.
    if (now - outOfFocusTime_ > kOutOfFocusDelay) isOutOfFocusOver3Second_ = true;
  }
  isCombatStatus_ = isFocusedByEnemy_ || !isOutOfFocusOver3Second_ || player_.Areas().ArenaID().has_value() ||
                    InUnfinishedCamp() || GameCenter::Instance()->GetTowerManager().IsInTowerFighting();
}
