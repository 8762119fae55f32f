/*
 * Offers a mount at a fixed place once the player has earned it, hiding it while that same mount
 * is being ridden. Refresh applies CanShow to the mount and its collider, at the start, on riding
 * or fence notifications, and after a ride is accepted. There is no timer: the mount returns as
 * soon as the conditions hold again.
 */
#include "combat/mount/StaticMountTrigger.h"

#include "combat/CreatureManager.h"
#include "combat/mount/Mount.h"
#include "combat/mount/MountDialog.h"
#include "combat/mount/MountManager.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "foundation/NotificationCenter.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(StaticMountTrigger);

void StaticMountTrigger::OnCreate() {
  collider_ = GetObject().Get<engine::Collider>();
  NotificationCenter& center = NotificationCenter::DefaultCenter();
  center.AddObserver(this, NotificationCenter::Name::PlayerRidingStateChanged, [this] { Refresh(); });
  center.AddObserver(this, NotificationCenter::Name::MountFenceBuilt, [this] { Refresh(); });
}

void StaticMountTrigger::OnStart() {
  // Notifications report changes only, so the first state has to be worked out here.
  Refresh();
}

void StaticMountTrigger::OnDestroy() {
  NotificationCenter& center = NotificationCenter::DefaultCenter();
  // The observers capture this component, so they must be gone before it is.
  center.RemoveObserver(this, NotificationCenter::Name::PlayerRidingStateChanged);
  center.RemoveObserver(this, NotificationCenter::Name::MountFenceBuilt);
}

bool StaticMountTrigger::CanShow() const {
  if (!mount) return false;
  GameCenter& root = *GameCenter::Instance();
  const PlayerPresenter* player = CurrentPlayer();
  // All three must hold: a built fence, a mount ridden before, and a player not on it now. Riding
  // another mount leaves this one on show, and with no current player the last condition passes.
  return root.GetConstructionManager().ConsLevel("MountFence") > 0 &&
         root.GetMountManager().IsMountBeenRidden(mount->ID) &&
         !(player && player->CurrentMountID() == mount->ID);
}

void StaticMountTrigger::Refresh() {
  isShowing_ = CanShow();
  if (mount) mount->GetObject().SetActive(isShowing_);
  if (collider_) collider_->SetEnabled(isShowing_);
}

void StaticMountTrigger::OnTriggerEnter(engine::Object& other) {
  if (!other.CompareTag(GameConstant::Tag::PLAYER) || !mount) return;
  MountDialog::OfferRide(mount->ID, [self = engine::Handle<StaticMountTrigger>(this)] {
    if (self) self->Ride();
  });
}

void StaticMountTrigger::OnTriggerExit(engine::Object& other) {
  if (other.CompareTag(GameConstant::Tag::PLAYER)) MountDialog::WithdrawRide();
}

void StaticMountTrigger::Ride() {
  if (PlayerPresenter* player = CurrentPlayer()) player->StartRiding(mount->ID);
  // Checks the conditions again instead of hiding outright, so if there was no player to mount,
  // the offer can stay.
  Refresh();
}
