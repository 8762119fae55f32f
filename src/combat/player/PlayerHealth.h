#pragma once
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class PlayerPresenter;
struct DamageSource;

// The player's own HP rules: full HP while a career is lent, a sliver left by a blow taken in
// good health, battle regeneration, death with its dialog, and the two ways back.
class PlayerHealth {
 public:
  static constexpr float kLethalBlowThreshold = 0.2f;
  static constexpr float kSliver = 0.05f;
  static constexpr double kBattleRecoveryPeriod = 0.5;
  static constexpr double kFreeRebornPeriod = 300;
  static constexpr float kRebornInvincibleSeconds = 3;

  explicit PlayerHealth(PlayerPresenter& player) : player_(player) {}

  // What a challenge's analytics tell of the fight: its id, the player's level and weapon.
  static nlohmann::ordered_json FightFacts(const PlayerPresenter& player, std::string_view id);

  void ChangeHP(float newHP);
  void OnBeHit(float damage, const DamageSource& source);
  // Frame step 3.
  void AutoRecoverHP();
  void ResetRecoveryClock();
  void RecoverHp(int amount);
  void OnDead();
  bool CanRebornFree() const;
  // At the home point.
  void Reborn();
  // Where the player fell; free, or after a rewarded video.
  void RebornInSitu(bool free);

 private:
  void Revive();

  PlayerPresenter& player_;
  double lastHPRecoveryTime_ = 0;
  double lastFreeRebornTime_ = -999;
};
