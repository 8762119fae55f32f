/*
 * Offers a field mount to a player who walks into it and takes the mount away for a while once
 * ridden. Entering opens the dialog, whose callback leads to Ride, and leaving withdraws the
 * offer. OnUpdate brings a hidden mount back when both its wait and its quest condition allow.
 */
#include "combat/mount/MountTrigger.h"

#include "combat/CreatureManager.h"
#include "combat/mount/Mount.h"
#include "combat/mount/MountDialog.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/MountSO.h"
#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/data/SOCenter.h"

BRISKTOR_COMPONENT(MountTrigger);

void MountTrigger::OnCreate() {
  collider_ = GetObject().Get<engine::Collider>();
}

void MountTrigger::OnStart() {
  CanShow() ? Show() : Hide();
}

bool MountTrigger::CanShow() const {
  const MountSO* record = mount ? SOCenter::Instance().MountSOCenter().GetMountSO(mount->ID) : nullptr;
  if (!record) return false;
  // Some field mounts wait until the main chain has built the warrior house.
  return !record->needsWarriorHouse || GameCenter::Instance()->GetQuestsManager().IsJudgeQuestTypeFinished(
                                           QuestsManager::NeedJudgeQuestFinishType::WarriorHouseBuilt);
}

void MountTrigger::OnUpdate(float) {
  const double now = Ctx().GetClock().Time();
  if (now < nextUpdateTime_) return;
  // Limits the check to about once a second: after one at time 10, the next comes at 11 or later.
  nextUpdateTime_ = now + 1;
  // nextShowTime_ starts at -99, so a mount hidden at the start only for its quest appears at the
  // first check after the quest is done.
  if (!isShowing_ && now > nextShowTime_ && CanShow()) Show();
}

void MountTrigger::OnTriggerEnter(engine::Object& other) {
  if (!other.CompareTag(GameConstant::Tag::PLAYER) || !mount) return;
  // The dialog may outlast this trigger; the handle then reads as none and the click does nothing.
  MountDialog::OfferRide(mount->ID, [self = engine::Handle<MountTrigger>(this)] {
    if (self) self->Ride();
  });
}

void MountTrigger::OnTriggerExit(engine::Object& other) {
  if (other.CompareTag(GameConstant::Tag::PLAYER)) MountDialog::WithdrawRide();
}

void MountTrigger::Ride() {
  if (PlayerPresenter* player = CurrentPlayer()) player->StartRiding(mount->ID);
  // The wait runs from accepting the ride, not from dismounting.
  nextShowTime_ = Ctx().GetClock().Time() + GameConstant::MOUNT_REFRESH_INTERVAL;
  Hide();
}

void MountTrigger::Show() {
  isShowing_ = true;
  if (mount) mount->GetObject().SetActive(true);
  if (collider_) collider_->SetEnabled(true);
}

void MountTrigger::Hide() {
  isShowing_ = false;
  if (mount) mount->GetObject().SetActive(false);
  // With the collider off, the empty spot offers no ride.
  if (collider_) collider_->SetEnabled(false);
}
