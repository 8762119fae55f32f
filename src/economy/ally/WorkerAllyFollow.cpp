// The villager before its work: waiting to be invited, following the player in a chain, parked
// at the site until its warehouse stands.
#include "combat/player/CurrentPlayer.h"
#include "economy/ally/WorkerAlly.h"

#include <algorithm>

#include "combat/CreatureManager.h"
#include "combat/hat/Hat.h"
#include "combat/hat/HatContainer.h"
#include "combat/player/PlayerPresenter.h"
#include "combat/skill/SkillSegment.h"
#include "combat/weapon/Weapon.h"
#include "data/ResourceMetaModel.h"
#include "data/WeaponLevelModel.h"
#include "economy/ally/AllyBillboardPresenter.h"
#include "economy/ally/NPCPackage.h"
#include "economy/warehouse/WareHousePresenter.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/time/Ease.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Timer.h"
#include "foundation/NotificationCenter.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/Containers.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/TriggerPresenter.h"
#include "world/construction/ConstructionManager.h"
#include "world/resource/Resource.h"
#include "world/resource/ResourceModel.h"

namespace {

using Status = WarehouseStorageModel::BuildingStatus;

// One chain of followers per run.
struct NpcChain {
  // Entries are handles and can become empty, so StartFollowingPlayer purges them before it uses
  // the last one.
  std::vector<engine::Handle<engine::Object>> queue;
};

// Ignores height and skips the square root, so limits must be squared too: offsets of 3 and 4 give
// 25.
float FlatDistanceSqr(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

}  // namespace

// Returns the chain itself, not a copy; callers add and remove entries through the reference. It
// belongs to the current Context.
std::vector<engine::Handle<engine::Object>>& WorkerAlly::NpcQueue() {
  return engine::Context::Current().Single<NpcChain>().queue;
}

// Makes the worker available for an invite, with its equipment out of sight.
void WorkerAlly::WaitingForInvite() {
  SetInviteTriggerActive(true);
  ChangeStatus(static_cast<int>(Status::WaitingForInvite));
  SetBodyFree(true);
  HideEquipment(true);
  PlayerPresenter* player = CurrentPlayer();
  // The player may already be standing nearby, so the board does not depend on the trigger's enter
  // event alone. At 12 units (144 < 178) it opens now; at 14 (196) it waits for the trigger.
  if (player && FlatDistanceSqr(player->GetObject().Position(), GetObject().Position()) < kInviteRangeSqr)
    if (AllyBillboardPresenter* board = allyBillboardPresenter.Get())
      board->ChangeInviteState(true, wareHouse_ && wareHouse_->InviteNpcNeedWatchAd());
}

// Ignored without a warehouse or when already following. It turns to the building site first and
// joins the chain last.
void WorkerAlly::Invite() {
  WareHousePresenter* house = wareHouse_.Get();
  if (!house || isFollowingPlayer_) return;
  ConstructionManager& manager = GameCenter::Instance()->GetConstructionManager();
  manager.TryChangeDisplayEnable(house->ConsID());
  house->RefreshConstructionStatus();
  CameraHelper::ChangeFollowTarget(house->BuildTriggerTransform());
  // The camera stays on the build trigger for one second and then returns.
  cameraTimer_ = engine::After(1.0).BoundTo(*this).Do([] { CameraHelper::ResetCamera(); });
  StartFollowingPlayer();
}

// The early return keeps a worker from entering the chain twice.
void WorkerAlly::StartFollowingPlayer() {
  if (isFollowingPlayer_) return;
  HideEquipment(true);
  ChangeStatus(static_cast<int>(Status::FollowPlayer));
  if (AllyBillboardPresenter* board = allyBillboardPresenter.Get()) board->ChangeInviteState(false, false);
  isFollowingPlayer_ = true;
  auto& queue = NpcQueue();
  std::erase_if(queue, [](const auto& entry) { return !entry; });
  // Chosen before this worker is added, otherwise it would follow itself. With A and B in the
  // chain, C follows B and the chain becomes A, B, C.
  engine::Object* target = queue.empty() ? PlayerRotationObj() : queue.back().Get();
  SetFollowingTarget(target);
  queue.push_back(&GetObject());
  SetInviteTriggerActive(false);
  // FollowStep sets positions directly, so physics must let go of the body.
  SetBodyFree(false);
}

// The same target again changes nothing, so an intact trail survives. A null target is accepted
// and leaves FollowStep idle.
void WorkerAlly::SetFollowingTarget(engine::Object* target) {
  if (target == followingTarget_.Get()) return;
  followingTarget_ = target;
  if (target) {
    // Two units behind the target: one at z = 10 facing +z puts the worker at z = 8.
    const engine::Vec3 at = target->Position() - 2.0f * target->Forward();
    Place(at, GetObject().Rotation());
    FaceFlat(target->Position());
  }
  // The old trail leads to the previous target. Emptying it makes FollowStep lay a new one from
  // the present spot.
  followingTargetLastPos_ = engine::Vec3(0);
  targetLocationInfos_.clear();
}

// May be called by a worker that is not in the chain; then only the flag is cleared.
void WorkerAlly::StopFollow() {
  isFollowingPlayer_ = false;
  auto& queue = NpcQueue();
  int index = -1;
  for (int i = static_cast<int>(queue.size()) - 1; i >= 0; --i)
    if (queue[static_cast<size_t>(i)].Get() == &GetObject()) {
      index = i;
      break;
    }
  if (index < 0) return;
  const size_t at = static_cast<size_t>(index);
  // Close the gap before erasing, while the neighbours' indices still hold. If B leaves A, B, C,
  // then C follows A; if A leaves, B follows the player.
  if (at + 1 < queue.size())
    if (engine::Object* behind = queue[at + 1].Get())
      if (WorkerAlly* next = behind->Get<WorkerAlly>())
        next->SetFollowingTarget(at == 0 ? PlayerRotationObj() : queue[at - 1].Get());
  queue.erase(queue.begin() + index);
}

// Parks the worker at the warehouse. The body is not released here, so one held for following
// stays kinematic.
void WorkerAlly::WaitingForBuild() {
  HideEquipment(true);
  if (WareHousePresenter* house = wareHouse_.Get())
    Place(house->GetObject().Position(), engine::LookRotation(-engine::kForward));
  StopFollow();
  // No frame step runs while it waits, so the standing pose has to be set here or the walk would
  // go on playing.
  SetMove(0, 1);
  if (AllyBillboardPresenter* board = allyBillboardPresenter.Get()) board->ChangeInviteState(false, false);
  SetInviteTriggerActive(false);
  ChangeStatus(static_cast<int>(Status::WaitingToBuild));
}

// Replays the target's path with a delay, one sample per frame, so the worker walks where the
// target walked instead of cutting corners.
void WorkerAlly::FollowStep() {
  engine::Object* target = followingTarget_.Get();
  if (!target) return;
  const engine::Vec3 self = GetObject().Position();
  // An empty trail is seeded with 20 evenly spaced points ending on the target. For a target 2
  // units away they lie 0.1 apart.
  if (targetLocationInfos_.empty())
    for (int i = 1; i <= kTrailLength; ++i)
      targetLocationInfos_.push_back(
          {self + (target->Position() - self) * (static_cast<float>(i) / kTrailLength),
           GetObject().Rotation()});
  const engine::Vec3 now = target->Position();
  PlayerPresenter* player = CurrentPlayer();
  const bool isPlayer = target == PlayerRotationObj();
  // A sample is added only when the target has moved, and for the player only while it reports
  // moving.
  if (now != followingTargetLastPos_ && (!isPlayer || (player && player->IsMoving()))) {
    followingTargetLastPos_ = now;
    targetLocationInfos_.push_back({now, target->Rotation()});
  }
  // A step is taken only when a new sample raises the trail above 20. When the target stops, no
  // samples arrive, the trail stays at 20 and the worker stops short of it.
  if (static_cast<int>(targetLocationInfos_.size()) > kTrailLength) {
    const PlayerLocationInfo step = targetLocationInfos_.front();
    targetLocationInfos_.pop_front();
    Place(step.pos, step.rotation);
    SetMove(1, model_ ? model_->MovementSpeed * 0.125f : 1);
  } else {
    SetMove(0, 1);
  }
}
