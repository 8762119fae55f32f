#pragma once
#include "foundation/SingletonMono.h"

// Plays every sound effect of the game, by type or by clip name.
class SEPlayer : public SingletonMono<SEPlayer> {
 public:
  static constexpr const char* kFullTypeName = "Game.Sound.SEPlayer";

  enum class SoundEffectType {
    PlayerFootstep = 0,
    BeHurt = 1,
    Dead = 2,
    MountRun = 3,
    Pop = 4,
    BridgeBreak = 5,
    FallIntoWater = 6,
    Teleportation = 7,
    WoodFragmentation = 8,
    CommonClick = 9,
    ClickError = 10,
    GainCoin = 11,
    CollectGoods = 12,
    SpendResource = 13,
    BuildDone = 14,
    CommonDialogOpen = 15,
    ConstructionUpgrade = 16,
    WeaponUpgrade = 17,
    BattleSucceed = 18,
    BoxOpen = 19,
    ExchangeCoin = 20,
    ChopTree = 21,
    CollectStone = 22,
    RewardTipIsland = 23,
    Invite = 24,
    ArrowImpactFlesh = 25,
    ArrowFlyingPast = 26,
    BowAoeImpact = 27,
    ChangeWorkerHat = 28,
    ChangeWarriorHat = 29,
    ChangeHunterHat = 30,
    CampCloseDoor = 31,
    CampSucceed = 32,
    RewardSpecialItem = 33,
    HeartBeating = 34,
  };

  // Plays the type's clip once on the shared one-shot source.
  void PlayOneShot(SoundEffectType soundEffectType);
};
