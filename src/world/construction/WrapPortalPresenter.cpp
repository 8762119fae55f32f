/*
 * Runs the portal's countdown and teleport. Entering the info trigger stamps playerEnterTime_,
 * leaving it resets the stamp, and OnUpdate carries the player to the partner once the stamp is
 * old enough. A stamp of -1 means that no countdown is running.
 */
#include "world/construction/WrapPortalPresenter.h"

#include "combat/CreatureManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "foundation/sound/SEPlayer.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(WrapPortalPresenter);

float WrapPortalPresenter::GameTime() const {
  return static_cast<float>(Ctx().GetClock().Time());
}

void WrapPortalPresenter::OnPlayerEnterInfoTrigger() {
  Construction::OnPlayerEnterInfoTrigger();
  const PlayerPresenter* player = CurrentPlayer();
  // Arriving from the partner lands inside this portal: that entry must not send the player back.
  if (player && GameTime() - player->LatestTeleportTime() > kCountDownSeconds) {
    // An entry 0.3 s after the latest teleport does not get here. Waiting inside does not start
    // the countdown later either; that takes a new entry.
    playerEnterTime_ = GameTime();
    if (countDownParticle) countDownParticle->Play();
  } else {
    playerEnterTime_ = -1;
  }
}

void WrapPortalPresenter::OnPlayerExitInfoTrigger() {
  Construction::OnPlayerExitInfoTrigger();
  playerEnterTime_ = -1;
  if (countDownParticle) countDownParticle->Stop();
}

void WrapPortalPresenter::ShowTeleportEffect() {
  if (teleportParticle) teleportParticle->Play();
}

void WrapPortalPresenter::OnUpdate(float) {
  if (playerEnterTime_ <= 0 || GameTime() - playerEnterTime_ <= kCountDownSeconds) return;
  // Cleared before the teleport so that one countdown fires once. If the partner or player is
  // missing, the countdown is spent as well.
  playerEnterTime_ = -1;
  if (countDownParticle) countDownParticle->Stop();
  Construction* partner =
      GameCenter::Instance()->GetConstructionManager().GetConstructionPresenter(towardsPortalID);
  PlayerPresenter* player = CurrentPlayer();
  if (!partner || !player) return;
  player->Teleport(partner->GetObject().Position());
  Tracker::Send("teleportation", "teleport", "done");
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::Teleportation);
  // The partner is looked up as a plain Construction, so the arrival effect plays only when it is
  // a portal too.
  if (auto* portal = dynamic_cast<WrapPortalPresenter*>(partner)) portal->ShowTeleportEffect();
}
