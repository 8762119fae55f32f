#pragma once
#include <string>

#include "engine/core/Handle.h"

class PlayerPresenter;
class Mount;

// Riding: the body sits on the mount's seat, runs at twice the speed, holds no weapon and gains
// no energy; the under-mount tip explains that a rider does not fight.
class PlayerRiding {
 public:
  static constexpr float kSpeedFactor = 2;
  // The gait clips run at speed × this.
  static constexpr float kMountClipSpeed = 0.175f;
  static constexpr float kBoardHeight = 2.8f;
  static constexpr float kRidingBoardHeight = 3.7f;
  static constexpr const char* kCombatTipKey = "isMountTipShowedForCombat";

  explicit PlayerRiding(PlayerPresenter& player) : player_(player) {}

  bool IsRiding() const { return isRiding_; }
  std::string CurrentMountID() const;
  Mount* CurrentMount() const;
  // Does nothing for an id no mount has, while a hat goes on, or when dead.
  void StartRiding(const std::string& mountID);
  void StopRiding();
  // Frame step 6.
  void UpdateMount();

  // Reads whether the combat tip was shown on an earlier run.
  void LoadTipState();
  void OfferTipForCombat();
  void OfferTipForBeHit();

 private:
  void SetBoardHeight(float height);
  void ShowMountTip();
  void RefreshHud();

  PlayerPresenter& player_;
  engine::Handle<Mount> currentMount_;
  bool isRiding_ = false;
  bool isMountTipShowedForCombat_ = false;
  bool isMountTipShowedForBeHit_ = false;
  double showMountTipTimeForCombat_ = 0;
};
