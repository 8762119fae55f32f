/*
 * Seats the player on a mount, takes them off again, drives movement while mounted and offers two
 * tips to the rider. isRiding_ gates most of it: StopRiding, the movement half of UpdateMount and
 * both tip offers return early while it is false. StartRiding passes through StopRiding, so
 * changing mounts is a full dismount followed by a new ride. The mount is kept as a handle that
 * may turn up empty, which is why its users check for null. LoadTipState has to run before
 * OfferTipForCombat for the saved flag to count.
 */
#include "combat/player/PlayerRiding.h"

#include <nlohmann/json.hpp>

#include "combat/mount/Mount.h"
#include "combat/mount/MountManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "foundation/NotificationCenter.h"
#include "foundation/PlayerPrefs.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/hud/MainUIPresenter.h"
#include "shell/hud/UIManager.h"

namespace {
// The hit tip waits this long after the combat tip.
constexpr double kBeHitTipDelay = 5;

void SendRide(std::string_view label, const std::string& id) {
  Tracker::Send("field", "ride", label, std::nullopt, nlohmann::ordered_json{{"id", id}});
}
}  // namespace

Mount* PlayerRiding::CurrentMount() const {
  return currentMount_.Get();
}

std::string PlayerRiding::CurrentMountID() const {
  const Mount* mount = currentMount_.Get();
  return mount ? mount->ID : std::string();
}

void PlayerRiding::StartRiding(const std::string& mountID) {
  MountManager& mounts = GameCenter::Instance()->GetMountManager();
  if (!mounts.HasMount(mountID) || player_.IsPutingOnHat() || !player_.IsAlive()) return;
  engine::Object* object = mounts.GetMount(mountID);
  Mount* mount = object ? object->Get<Mount>() : nullptr;
  if (!mount) {
    // An object without a Mount component cannot be ridden, so it is destroyed here instead of
    // staying in the scene.
    if (object) object->Destroy();
    return;
  }
  // Runs only once the new mount is known to be usable, so a refused request leaves the present
  // ride alone. It must precede the assignment below, because StopRiding destroys whatever
  // currentMount_ holds.
  StopRiding();
  currentMount_ = mount;
  mount->BeRide();
  object->SetParent(player_.RotationObj(), false);
  object->SetLocalPosition(engine::Vec3(0));
  object->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  if (engine::Object* body = player_.BodyObject()) {
    body->SetParent(mount->PlayerPoint.Get(), false);
    body->SetLocalPosition(engine::Vec3(0));
    body->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  }
  SetBoardHeight(kRidingBoardHeight);
  player_.Career().HideCurrentWeapon(true);
  player_.PlayAnim(PlayerPresenter::AnimType::Riding);
  player_.Career().SetPutingOnHat(false);
  // Set before RefreshHud, which passes this flag on to the mount icon.
  isRiding_ = true;
  RefreshHud();
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::PlayerRidingStateChanged);
  SendRide("mount", mountID);
}

void PlayerRiding::StopRiding() {
  if (!isRiding_) return;
  // A dead player keeps the current pose.
  if (player_.IsAlive()) player_.PlayAnim(PlayerPresenter::AnimType::IdleAndMove);
  // The body hangs from the mount's seat, so it is moved back before the mount's object is
  // destroyed below.
  if (engine::Object* body = player_.BodyObject()) {
    body->SetParent(player_.RotationObj(), false);
    body->SetLocalPosition(engine::Vec3(0));
    body->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    body->SetLocalScale(engine::Vec3(1));
  }
  SetBoardHeight(kBoardHeight);
  // Read before the handle is cleared; afterwards the dismount event would carry an empty id.
  const std::string id = CurrentMountID();
  if (Mount* mount = currentMount_.Get()) mount->GetObject().Destroy();
  currentMount_ = nullptr;
  player_.Career().HideCurrentWeapon(false);
  isRiding_ = false;
  RefreshHud();
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::PlayerRidingStateChanged);
  SendRide("dismount", id);
}

void PlayerRiding::RefreshHud() {
  if (MainUIPresenter* hud = GameCenter::Instance()->GetUIManager().GetMainUIPresenter())
    hud->ChangedMountIcon(isRiding_);
}

void PlayerRiding::SetBoardHeight(float height) {
  // Heights are absolute local values, so repeated calls do not add up; x and z stay as they are.
  for (const engine::Handle<engine::Object>& board : player_.headBoards)
    if (board) {
      engine::Vec3 local = board->LocalPosition();
      local.y = height;
      board->SetLocalPosition(local);
    }
}

// The mount button is refreshed on foot too; the rest is for riders. At speed 4 the gait clip runs
// at 0.7 and full input on one axis gives a velocity of 8.
void PlayerRiding::UpdateMount() {
  if (MainUIPresenter* hud = GameCenter::Instance()->GetUIManager().GetMainUIPresenter())
    hud->UpdateMountButton(player_.IsInCamp());
  if (!isRiding_) return;
  Mount* mount = currentMount_.Get();
  const engine::Vec2 input = player_.Input();
  const float speed = player_.MovementSpeed();
  if (player_.IsMoving()) {
    player_.FaceTowards(player_.GetObject().Position() + engine::Vec3(input.x, 0, input.y));
    if (mount) {
      mount->Run();
      mount->SetMoveAnimSpeed(speed * kMountClipSpeed);
    }
  } else if (mount) {
    mount->Idle();
  }
  // Death while riding ends the ride here, before any velocity is set.
  if (!player_.IsAlive()) {
    StopRiding();
    return;
  }
  if (player_.CantMove()) {
    player_.Locomotion().Halt();
    return;
  }
  if (engine::Rigidbody* body = player_.Rigidbody())
    body->SetHorizontalVelocity({kSpeedFactor * speed * input.x, 0, kSpeedFactor * speed * input.y});
  player_.Locomotion().SetMoving(input != engine::Vec2(0));
}

void PlayerRiding::LoadTipState() {
  isMountTipShowedForCombat_ = PlayerPrefs::GetInt(kCombatTipKey, 0) == 1;
}

// Shown once, and the flag is saved at once so that later runs skip it.
void PlayerRiding::OfferTipForCombat() {
  if (!isRiding_ || isMountTipShowedForCombat_) return;
  isMountTipShowedForCombat_ = true;
  PlayerPrefs::SetInt(kCombatTipKey, 1);
  showMountTipTimeForCombat_ = player_.Now();
  ShowMountTip();
}

// Shown once per instance, as this flag is not saved. A combat tip at 100 s holds it back until
// 105 s; if that tip was shown on an earlier run, the recorded time is still 0.
void PlayerRiding::OfferTipForBeHit() {
  if (!isRiding_ || isMountTipShowedForBeHit_ || player_.Now() - showMountTipTimeForCombat_ < kBeHitTipDelay)
    return;
  isMountTipShowedForBeHit_ = true;
  ShowMountTip();
}

void PlayerRiding::ShowMountTip() {
  player_.ShowTip("UnderMount");
}
