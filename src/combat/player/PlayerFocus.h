#pragma once

class PlayerPresenter;

// Whether the player is in combat: an enemy or mimic targets it, or did so within the last 3 s,
// or it stands in an arena, an unfinished camp or a tower fight.
class PlayerFocus {
 public:
  static constexpr double kOutOfFocusDelay = 3;

  explicit PlayerFocus(PlayerPresenter& player) : player_(player) {}

  // Frame step 2, also while dead.
  void CheckIsCombatStatus();
  bool IsCombatStatus() const { return isCombatStatus_; }
  bool IsFocusedByEnemy() const { return isFocusedByEnemy_; }

 private:
  bool AnyEnemyTargetsPlayer() const;
  // Inside a camp whose level is still being fought.
  bool InUnfinishedCamp() const;

  PlayerPresenter& player_;
  bool isFocusedByEnemy_ = false;
  bool isCombatStatus_ = false;
  bool isOutOfFocusOver3Second_ = false;
  double outOfFocusTime_ = -999;
};
