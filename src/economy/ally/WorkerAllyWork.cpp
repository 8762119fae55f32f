// The villager at work: out along the path to a node its axe can cut, back home to unload.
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

// Height is left out so that a point above or below the worker's own level can still be reached.
float FlatDistanceSqr(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

}  // namespace

// Walks the worker from the warehouse to its home point, then switches on the work steps. A
// repeated call during the walk or afterwards is ignored.
void WorkerAlly::StartWork() {
  if (startedWork_ || walkIn_.IsActive()) return;
  // Built while still following: leave the chain first, or the trail would win every frame.
  StopFollow();
  WareHousePresenter* house = wareHouse_.Get();
  if (!house || !storeHouseDestination_ || !storeHouseDestination_->Target) return;
  SetInviteTriggerActive(false);
  // Held kinematic for the tween, which moves the object itself.
  SetBodyFree(false);
  Place(house->GetObject().Position(), GetObject().Rotation());
  HideEquipment(false);
  // With home as the current destination, the GotoResource call at the end of the walk takes its
  // leaving-home branch and starts along the path.
  currentDestination_ = storeHouseDestination_;
  engine::Object* point = storeHouseDestination_->Target.Get();
  FaceFlat(point->Position());
  SetMove(1, WorkingSpeed() * 0.125f);
  walkIn_ = engine::MoveTo(GetObject(), point->Position(), kWalkInSeconds)
                .SetEase(engine::Ease::Linear)
                .BoundTo(*this)
                .OnComplete([this] {
                  SetInviteTriggerActive(false);
                  startedWork_ = true;
                  isArrive_ = false;
                  // The tween moved only the object; the body must catch up because MoveStep and
                  // ArrivalStep measure from it.
                  if (engine::Rigidbody* body = Rigidbody()) body->SetPosition(GetObject().Position());
                  GotoResource();
                  // Released last, once position and destination are set, so physics takes over
                  // from the right spot.
                  SetBodyFree(true);
                });
}

// Steers straight at the target by horizontal velocity and leaves vertical motion to physics. The
// direction is recomputed every frame, which corrects for pushes along the way.
void WorkerAlly::MoveStep() {
  engine::Rigidbody* body = Rigidbody();
  if (!body) return;
  // Speed must be cleared explicitly here, or the body would keep its last velocity and slide past
  // the point.
  if (isArrive_ || !currentDestination_ || !currentDestination_->Target) {
    body->SetHorizontalVelocity(engine::Vec3(0));
    return;
  }
  engine::Vec3 direction = currentDestination_->Target->Position() - body->Position();
  direction.y = 0;
  direction = engine::SafeNormalize(direction);
  body->SetHorizontalVelocity(direction * WorkingSpeed());
  // Exactly over the target there is no direction to face, so the rotation is kept.
  if (direction != engine::Vec3(0)) {
    const engine::Quat rotation = engine::LookRotation(direction);
    GetObject().SetRotation(rotation);
    body->SetRotation(rotation);
  }
}

// Sets the walk or stand blend and notices the end of a swing: once a state other than Move has
// played through, it returns to Move and asks for the next destination. That call is what clears
// isDoingSomething_ after a blow.
void WorkerAlly::AnimationStep() {
  if (!IsAlive()) return;
  SetMove(isArrive_ ? 0 : 1, isArrive_ ? 1 : WorkingSpeed() * 0.125f);
  engine::Animator* body = Animator();
  if (!body) return;
  const auto state = body->GetCurrentState(0);
  if (!state.IsName(MOVE) && state.normalizedTime >= 1) {
    PlayAnim(MOVE);
    GotoNextDestination();
  }
}

// Detects arrival, then acts by destination type. Once arrived it runs again each frame, so a case
// that returns without choosing a new place acts as a wait and is retried.
void WorkerAlly::ArrivalStep() {
  if (!currentDestination_ || !currentDestination_->Target) return;
  if (!isArrive_) {
    engine::Rigidbody* body = Rigidbody();
    const engine::Vec3 at = body ? body->Position() : GetObject().Position();
    if (FlatDistanceSqr(at, currentDestination_->Target->Position()) >= kArriveDistanceSqr) return;
    isArrive_ = true;
  }
  if (isDoingSomething_) return;
  switch (currentDestination_->Type) {
    case DestinationType::Resource: {
      // With an interval of 0.5 and the last blow at 10.0, the next swing starts at 10.5 at the
      // earliest.
      if (Now() < lastAttackTime_ + AttackInterval()) return;
      ::Resource* node = currentDestination_->Resource.Get();
      // The node may be spent by now. If GotoResource finds no other and the pack is empty, the
      // worker stays here and asks again next frame.
      if (!node || !node->IsAlive()) {
        GotoResource();
        return;
      }
      FaceFlat(node->GetObject().Position());
      PlayAnim(ATTACK);
      const WeaponLevelModel* weapon = Weapon();
      const float length = weapon ? SOCenter::Instance().PrefabSoCenter().GetAnimationLength(
                                        weapon->NormalAttackAbility.AnimationName)
                                  : 0;
      const float interval = AttackInterval();
      // Speeds up a swing that is longer than the interval so that it fits: 1.2 seconds in an
      // interval of 0.8 plays at 1.5. A shorter one keeps its normal speed.
      if (engine::Animator* animator = Animator())
        animator->SetFloat(Creature::ATTACK_SPEED, length > interval ? length / interval : 1);
      isDoingSomething_ = true;
      lastAttackTime_ = Now();
      break;
    }
    case DestinationType::PathPoint:
      GotoNextDestination();
      break;
    case DestinationType::Storehouse: {
      AllyBillboardPresenter* board = allyBillboardPresenter.Get();
      // GotoStoreHouse changes nothing when already at home, so the worker waits under the tip
      // until there is room. This check comes before the pack's, so even an empty-handed worker
      // stays.
      if (IsStoreHouseFull()) {
        GotoStoreHouse();
        if (board) board->ShowTips(AllyBillboardPresenter::TipType::StorageFull, false);
        return;
      }
      NPCPackage* pack = package.Get();
      WareHousePresenter* house = wareHouse_.Get();
      if (!pack || pack->Count() <= 0 || !house) {
        GotoNextDestination();
      } else {
        // Set before Discharge, whose finish callback runs GotoNextDestination; that clears the
        // flag and sends the worker out.
        isDoingSomething_ = true;
        FaceFlat(house->GetObject().Position());
        pack->Discharge(*house, [this] { GotoNextDestination(); });
      }
      if (board) board->HideTips();
      break;
    }
  }
}

// Hits the node with the damage, weapon level and worker level of this moment. A blow that comes
// while the destination is not a resource has no effect.
void WorkerAlly::OnFire(const std::string&) {
  if (!currentDestination_ || currentDestination_->Type != DestinationType::Resource || !model_) return;
  ::Resource* node = currentDestination_->Resource.Get();
  if (!node) return;
  node->BeHit(Damage(), DamageSource(&GetObject(), Debuff{}, WeaponLevel(), model_->Level, std::string()));
}

// Destinations

bool WorkerAlly::CanHarvest(const ::Resource* resource) const {
  // The weapon may be one level below the node: weapon level 2 cuts a node of level 3 (3 - 1 <= 2)
  // but not of level 4. Without a weapon the level is 0, enough for level 1.
  if (!resource || !resource->IsAlive() || !resource->Model()) return false;
  return resource->Model()->MetaModel->ResourceLevel - 1 <= WeaponLevel();
}

// Arrival always refers to the current destination, so the two change together; a leftover true
// would freeze the worker at its old place.
void WorkerAlly::SetDestination(std::shared_ptr<Destination> destination) {
  currentDestination_ = std::move(destination);
  isArrive_ = false;
}

// Compares pointers, not positions, so the current destination must be the very object from the
// list.
int WorkerAlly::PathIndex() const {
  for (size_t i = 0; i < pathPointDestinations_.size(); ++i)
    if (pathPointDestinations_[i] == currentDestination_) return static_cast<int>(i);
  return -1;
}

// The one place that decides what follows a finished activity, be it a swing, a path point or an
// unloading. Calls made while still walking are ignored, so a late one cannot divert the worker.
void WorkerAlly::GotoNextDestination() {
  if (!isArrive_ || !currentDestination_) return;
  isDoingSomething_ = false;
  switch (currentDestination_->Type) {
    case DestinationType::Resource:
      // Checked after each swing, so a full pack sends the worker home even if the node still
      // stands.
      if (IsPackageFull())
        GotoStoreHouse();
      else
        GotoResource();
      break;
    case DestinationType::PathPoint:
      if (isForward_)
        GotoNextPathPoint();
      else
        GotoPreviousPathPoint();
      break;
    case DestinationType::Storehouse:
      GotoResource();
      break;
  }
}

// Tries in order: the current node if it can still be cut, the path if the worker is at home, the
// first node that can be cut, and home if there are goods to carry. If none applies the
// destination stays as it is.
void WorkerAlly::GotoResource() {
  if (currentDestination_ && currentDestination_->Type == DestinationType::Resource &&
      CanHarvest(currentDestination_->Resource.Get())) {
    // Same node again: clearing arrival lets ArrivalStep confirm the distance anew before the next
    // swing.
    isArrive_ = false;
    return;
  }
  if (currentDestination_ && currentDestination_->Type == DestinationType::Storehouse &&
      !pathPointDestinations_.empty()) {
    // The way back left this false; without the reset the first path point would send the worker
    // straight home again.
    isForward_ = true;
    SetDestination(pathPointDestinations_.front());
    return;
  }
  if (auto found = FindResource()) {
    SetDestination(std::move(found));
    return;
  }
  const NPCPackage* pack = package.Get();
  if (pack && pack->Count() > 0) GotoStoreHouse();
}

// Takes the first match in list order, not the nearest node.
std::shared_ptr<WorkerAlly::Destination> WorkerAlly::FindResource() const {
  for (const auto& destination : resourceDestinations_)
    if (CanHarvest(destination->Resource.Get())) return destination;
  return nullptr;
}

// With three points the walk is 0, 1, 2 and then on to a node. An index of -1 also goes on to a
// node.
void WorkerAlly::GotoNextPathPoint() {
  const int index = PathIndex();
  if (index >= 0 && index + 1 < static_cast<int>(pathPointDestinations_.size()))
    SetDestination(pathPointDestinations_[static_cast<size_t>(index + 1)]);
  else
    GotoResource();
}

// The reverse walk: 2, 1, 0, and from there home.
void WorkerAlly::GotoPreviousPathPoint() {
  const int index = PathIndex();
  if (index > 0)
    SetDestination(pathPointDestinations_[static_cast<size_t>(index - 1)]);
  else
    GotoStoreHouse();
}

// Sets only the next leg homeward, not the whole way. Turning isForward_ off makes each following
// path point pass the worker further back.
void WorkerAlly::GotoStoreHouse() {
  if (!currentDestination_) return;
  switch (currentDestination_->Type) {
    case DestinationType::PathPoint: {
      const int index = PathIndex();
      // From the first path point, or from one no longer in the list, the next stop is home
      // itself.
      if (index <= 0) {
        SetDestination(storeHouseDestination_);
      } else {
        isForward_ = false;
        SetDestination(pathPointDestinations_[static_cast<size_t>(index - 1)]);
      }
      break;
    }
    case DestinationType::Resource:
      isForward_ = false;
      // From a node the way back starts at the outermost path point, or leads directly home if
      // there are none.
      SetDestination(pathPointDestinations_.empty() ? storeHouseDestination_ : pathPointDestinations_.back());
      break;
    case DestinationType::Storehouse:
      break;
  }
}
