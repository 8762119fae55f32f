#pragma once
#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/time/TimerHandle.h"
#include "world/construction/Construction.h"

namespace engine {
class ParticleSystem;
}

// The coin exchange: walking up to it opens the shop dialog; after a sale the building turns the
// goods into coins and a short fountain of them flies to the player.
class ShopPresenter : public Construction {
 public:
  static constexpr int kMaxFountainCoins = 10;
  static constexpr float kFountainSeconds = 0.1f;
  // The length of the building's turn-over states.
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr const char* WOOD_TO_COIN = "WoodToCoin";
  static constexpr const char* STONE_TO_COIN = "StoneToCoin";

  // The sale's show; the coins are credited already. Without an animator on the building, none.
  void PlayAni(GoodsType goodsType, int count);

  void RefreshState() override;
  void OnPlayerEnterInfoTrigger() override;
  void OnPlayerExitInfoTrigger() override;

 private:
  void FountainTick();

  engine::Handle<engine::Object> biiBoard;
  engine::Handle<engine::Object> genCoinPos;
  engine::Handle<engine::ParticleSystem> woodToCoinEffect;
  engine::Handle<engine::ParticleSystem> rockToCoinEffect;
  engine::TimerHandle timer_;
  engine::TimerHandle settle_;
  int coinsLeft_ = 0;

  BOOST_DESCRIBE_CLASS(ShopPresenter, (Construction), (), (),
                       (biiBoard, genCoinPos, woodToCoinEffect, rockToCoinEffect))
};
