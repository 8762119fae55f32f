#pragma once
#include <string>

#include "engine/render/ParticleSystem.h"
#include "world/construction/Construction.h"

// A warp portal: standing in a built one for more than a second carries the player to its partner.
class WrapPortalPresenter : public Construction {
 public:
  static constexpr float kCountDownSeconds = 1;

  void OnPlayerEnterInfoTrigger() override;
  void OnPlayerExitInfoTrigger() override;
  void ShowTeleportEffect();
  const std::string& TowardsPortalID() const { return towardsPortalID; }
  bool IsCountingDown() const { return playerEnterTime_ > 0; }

  void OnUpdate(float dt) override;

  BOOST_DESCRIBE_CLASS(WrapPortalPresenter, (Construction), (), (),
                       (countDownParticle, teleportParticle, towardsPortalID))

 private:
  float GameTime() const;

  engine::Handle<engine::ParticleSystem> countDownParticle;
  engine::Handle<engine::ParticleSystem> teleportParticle;
  std::string towardsPortalID;
  float playerEnterTime_ = -1;
};
