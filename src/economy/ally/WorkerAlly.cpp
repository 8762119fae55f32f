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

BRISKTOR_COMPONENT(WorkerAlly);

namespace {

using Status = WarehouseStorageModel::BuildingStatus;

// One chain of followers per run.
struct NpcChain {
  std::vector<engine::Handle<engine::Object>> queue;
};

float FlatDistanceSqr(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

PlayerPresenter* Player() {
  return GameCenter::IsNotNull() ? GameCenter::Instance()->GetCreatureManager().Player() : nullptr;
}

}  // namespace

WorkerAlly::Destination::Destination(DestinationType type, engine::Object* target, ::Resource* resource)
    : Type(type), Target(target), Resource(resource) {}

WorkerAlly::WorkerAlly() = default;
WorkerAlly::~WorkerAlly() = default;

std::vector<engine::Handle<engine::Object>>& WorkerAlly::NpcQueue() {
  return engine::Context::Current().Single<NpcChain>().queue;
}

NPCPackage* WorkerAlly::Package() const {
  return package.Get();
}

AllyBillboardPresenter* WorkerAlly::Billboard() const {
  return allyBillboardPresenter.Get();
}

WareHousePresenter* WorkerAlly::WareHouse() const {
  return wareHouse_.Get();
}

engine::Object* WorkerAlly::FollowingTarget() const {
  return followingTarget_.Get();
}

PlayerModel* WorkerAlly::Model() const {
  return model_.get();
}

const WeaponLevelModel* WorkerAlly::Weapon() const {
  return model_ ? model_->WeaponLevelModel() : nullptr;
}

float WorkerAlly::BaseDamage() const {
  const WeaponLevelModel* weapon = Weapon();
  return weapon ? weapon->BaseDamage : 0;
}

int WorkerAlly::WeaponLevel() const {
  const WeaponLevelModel* weapon = Weapon();
  return weapon ? weapon->Level : 0;
}

float WorkerAlly::AttackRange() const {
  const WeaponLevelModel* weapon = Weapon();
  return weapon ? weapon->NormalAttackAbility.Range : 0;
}

float WorkerAlly::Damage() const {
  const WeaponLevelModel* weapon = Weapon();
  if (!weapon || !model_) return 0;
  const auto& segments = weapon->NormalAttackAbility.SkillSegments;
  const float rate = segments.empty() ? 1 : segments.front().DamageRate;
  return weapon->BaseDamage * model_->DamageRate() * rate * 0.05f;
}

float WorkerAlly::AttackInterval() const {
  const WeaponLevelModel* weapon = Weapon();
  const float speed = weapon && model_ ? weapon->BaseAttackSpeed * model_->AttackSpeedRate() : 0;
  return speed > 0 ? 1 / speed : 1;
}

float WorkerAlly::WorkingSpeed() const {
  return model_ ? model_->MovementSpeedWithoutCombat() : 0;
}

bool WorkerAlly::IsPackageFull() const {
  const NPCPackage* pack = package.Get();
  return pack && pack->IsFull();
}

bool WorkerAlly::IsStoreHouseFull() const {
  const WareHousePresenter* house = wareHouse_.Get();
  return !house || house->RemainingCapacity() <= 0;
}

engine::Vec3 WorkerAlly::Forward() const {
  return GetObject().Forward();
}

const SkillSegment* WorkerAlly::GetSkillSegment(const std::string&,
                                                GameConstant::SkillAbilityType& abilityType) {
  abilityType = GameConstant::SkillAbilityType::NormalAttack;
  return nullptr;
}

void WorkerAlly::OnCreate() {
  Creature::OnCreate();
  if (AllyBillboardPresenter* board = allyBillboardPresenter.Get())
    board->OnClickInviteBtn = [this] { Invite(); };
  SetHudVisible(false);
  if (TriggerPresenter* trigger = inviteTrigger.Get()) {
    trigger->OnPlayerEnter = [this] {
      if (AllyBillboardPresenter* board = allyBillboardPresenter.Get())
        board->ChangeInviteState(true, wareHouse_ && wareHouse_->InviteNpcNeedWatchAd());
    };
    trigger->OnPlayerExit = [this] {
      if (AllyBillboardPresenter* board = allyBillboardPresenter.Get())
        board->ChangeInviteState(false, false);
    };
  }
}

void WorkerAlly::OnStart() {
  RefreshLevel();
  NotificationCenter::DefaultCenter().AddObserver(this, NotificationCenter::Name::StatueLevelChanged,
                                                  [this] { RefreshLevel(); });
  Containers* containers = Containers::Instance();
  HatContainer* hats = containers ? containers->GetHatContainer() : nullptr;
  engine::Object* point = hatContainer.Get();
  if (!hats || !point) return;
  Hat& hat = hats->GetHat(GameConstant::CareerType::Worker, point->Position());
  hat.GetObject().SetParent(point, false);
  hat.GetObject().SetLocalPosition(engine::Vec3(0));
  hat.GetObject().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  hat.PutOn();
  hat_ = &hat.GetObject();
}

void WorkerAlly::OnDestroy() {
  StopFollow();
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::WeaponUpgraded);
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::StatueLevelChanged);
}

void WorkerAlly::OnClearState() {
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::WeaponUpgraded);
}

void WorkerAlly::Init(std::shared_ptr<PlayerModel> playerModel) {
  model_ = playerModel;
  Creature::Init(playerModel);
  ChangeWeapon(model_->WeaponLevelModel());
  NotificationCenter::DefaultCenter().AddObserver(this, NotificationCenter::Name::WeaponUpgraded,
                                                  [this] { RefreshWeaponLevel(); });
}

void WorkerAlly::InitDestinations(WareHousePresenter& storage, engine::Object* housePoint,
                                  const std::vector<engine::Object*>& pathPoints,
                                  const std::vector<::Resource*>& resources) {
  wareHouse_ = &storage;
  storeHouseDestination_ = std::make_shared<Destination>(DestinationType::Storehouse, housePoint);
  pathPointDestinations_.clear();
  for (engine::Object* point : pathPoints)
    pathPointDestinations_.push_back(std::make_shared<Destination>(DestinationType::PathPoint, point));
  resourceDestinations_.clear();
  for (::Resource* resource : resources)
    if (resource)
      resourceDestinations_.push_back(
          std::make_shared<Destination>(DestinationType::Resource, &resource->PathPoint(), resource));
}

void WorkerAlly::ChangeStatus(int status) {
  WareHousePresenter* house = wareHouse_.Get();
  if (WarehouseStorageModel* record = house ? house->StorageModel() : nullptr)
    record->TryChangeBuildStatus(static_cast<Status>(status));
}

void WorkerAlly::SetInviteTriggerActive(bool active) {
  if (TriggerPresenter* trigger = inviteTrigger.Get()) trigger->GetObject().SetActive(active);
}

void WorkerAlly::SetBodyFree(bool free) {
  SetEnvironmentColliderEnable(free);
  if (engine::Rigidbody* body = Rigidbody()) {
    body->SetKinematic(!free);
    if (free) body->SetVelocity(engine::Vec3(0));
  }
}

void WorkerAlly::Place(engine::Vec3 position, const engine::Quat& rotation) {
  GetObject().SetPositionAndRotation(position, rotation);
  if (engine::Rigidbody* body = Rigidbody()) {
    body->SetPosition(position);
    body->SetRotation(rotation);
  }
}

void WorkerAlly::FaceFlat(engine::Vec3 point) {
  engine::Vec3 direction = point - GetObject().Position();
  direction.y = 0;
  if (direction.x * direction.x + direction.z * direction.z < 1e-6f) return;
  const engine::Quat rotation = engine::LookRotation(engine::SafeNormalize(direction));
  GetObject().SetRotation(rotation);
  if (engine::Rigidbody* body = Rigidbody()) body->SetRotation(rotation);
}

void WorkerAlly::SetMove(float moveY, float speed) {
  if (engine::Animator* body = Animator()) {
    body->SetFloat(MOVE_Y, moveY);
    body->SetFloat(MOVE_SPEED, speed);
  }
}

void WorkerAlly::PlayAnim(const char* state) {
  if (engine::Animator* body = Animator()) body->Play(state, 0, 0);
}

engine::Object* WorkerAlly::PlayerRotationObj() const {
  PlayerPresenter* player = Player();
  return player ? player->RotationObj() : nullptr;
}

void WorkerAlly::HideEquipment(bool hide) {
  if (engine::Object* point = hatContainer.Get()) point->SetActive(!hide);
  if (NPCPackage* pack = package.Get()) pack->GetObject().SetActive(!hide);
  if (::Weapon* weapon = currentWeapon_.Get()) weapon->Hide(hide);
}

void WorkerAlly::ChangeWeapon(const WeaponLevelModel* weapon) {
  if (!weapon || !IsAlive() || !model_) return;
  model_->ChangeWeapon(weapon);
  if (::Weapon* old = currentWeapon_.Get()) old->Destroy();
  currentWeapon_ = nullptr;
  if (weapon->WeaponType == GameConstant::WeaponType::Unarmed) return;
  const std::string* prefab = SOCenter::Instance().PrefabSoCenter().GetWeaponPrefab(weapon->Prefab);
  engine::Object& object = Ctx().GetAssets().Instantiate(prefab ? *prefab : weapon->Prefab, &GetObject());
  if (::Weapon* held = object.Get<::Weapon>()) {
    held->Bind(rightHand.Get(), leftHand.Get(), back.Get());
    currentWeapon_ = held;
    // A worker that does not work yet keeps its axe out of sight.
    if (!startedWork_ && !walkIn_.IsActive()) held->Hide(true);
  }
}

void WorkerAlly::RefreshWeaponLevel() {
  const WeaponLevelModel* current = Weapon();
  if (!current || !GameCenter::IsNotNull()) return;
  for (const WeaponLevelModel* weapon :
       GameCenter::Instance()->GetConstructionManager().AvailableWeaponLevelModels(
           GameConstant::CareerType::Worker)) {
    if (weapon->ID != current->ID) continue;
    if (weapon->Level > current->Level) ChangeWeapon(weapon);
    break;
  }
}

void WorkerAlly::RefreshLevel() {
  if (model_ && GameCenter::IsNotNull())
    model_->ChangeLevel(GameCenter::Instance()->GetConstructionManager().PlayerLevel());
}

void WorkerAlly::AddGoods(int count) {
  if (NPCPackage* pack = package.Get()) pack->AddGood(count);
}

// Phases

void WorkerAlly::WaitingForInvite() {
  SetInviteTriggerActive(true);
  ChangeStatus(static_cast<int>(Status::WaitingForInvite));
  SetBodyFree(true);
  HideEquipment(true);
  PlayerPresenter* player = Player();
  if (player && FlatDistanceSqr(player->GetObject().Position(), GetObject().Position()) < kInviteRangeSqr)
    if (AllyBillboardPresenter* board = allyBillboardPresenter.Get())
      board->ChangeInviteState(true, wareHouse_ && wareHouse_->InviteNpcNeedWatchAd());
}

void WorkerAlly::Invite() {
  WareHousePresenter* house = wareHouse_.Get();
  if (!house || isFollowingPlayer_) return;
  ConstructionManager& manager = GameCenter::Instance()->GetConstructionManager();
  manager.TryChangeDisplayEnable(house->ConsID());
  house->RefreshConstructionStatus();
  CameraHelper::ChangeFollowTarget(house->BuildTriggerTransform());
  cameraTimer_ = engine::After(1.0).BoundTo(*this).Do([] { CameraHelper::ResetCamera(); });
  StartFollowingPlayer();
}

void WorkerAlly::StartFollowingPlayer() {
  if (isFollowingPlayer_) return;
  HideEquipment(true);
  ChangeStatus(static_cast<int>(Status::FollowPlayer));
  if (AllyBillboardPresenter* board = allyBillboardPresenter.Get()) board->ChangeInviteState(false, false);
  isFollowingPlayer_ = true;
  auto& queue = NpcQueue();
  std::erase_if(queue, [](const auto& entry) { return !entry; });
  engine::Object* target = queue.empty() ? PlayerRotationObj() : queue.back().Get();
  SetFollowingTarget(target);
  queue.push_back(&GetObject());
  SetInviteTriggerActive(false);
  SetBodyFree(false);
}

void WorkerAlly::SetFollowingTarget(engine::Object* target) {
  if (target == followingTarget_.Get()) return;
  followingTarget_ = target;
  if (target) {
    const engine::Vec3 at = target->Position() - 2.0f * target->Forward();
    Place(at, GetObject().Rotation());
    FaceFlat(target->Position());
  }
  followingTargetLastPos_ = engine::Vec3(0);
  targetLocationInfos_.clear();
}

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
  if (at + 1 < queue.size())
    if (engine::Object* behind = queue[at + 1].Get())
      if (WorkerAlly* next = behind->Get<WorkerAlly>())
        next->SetFollowingTarget(at == 0 ? PlayerRotationObj() : queue[at - 1].Get());
  queue.erase(queue.begin() + index);
}

void WorkerAlly::WaitingForBuild() {
  HideEquipment(true);
  if (WareHousePresenter* house = wareHouse_.Get())
    Place(house->GetObject().Position(), engine::LookRotation(-engine::kForward));
  StopFollow();
  SetMove(0, 1);
  if (AllyBillboardPresenter* board = allyBillboardPresenter.Get()) board->ChangeInviteState(false, false);
  SetInviteTriggerActive(false);
  ChangeStatus(static_cast<int>(Status::WaitingToBuild));
}

void WorkerAlly::StartWork() {
  if (startedWork_ || walkIn_.IsActive()) return;
  // Built while still following: leave the chain first, or the trail would win every frame.
  StopFollow();
  WareHousePresenter* house = wareHouse_.Get();
  if (!house || !storeHouseDestination_ || !storeHouseDestination_->Target) return;
  SetInviteTriggerActive(false);
  SetBodyFree(false);
  Place(house->GetObject().Position(), GetObject().Rotation());
  HideEquipment(false);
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
                  if (engine::Rigidbody* body = Rigidbody()) body->SetPosition(GetObject().Position());
                  GotoResource();
                  SetBodyFree(true);
                });
}

// The frame

void WorkerAlly::OnUpdate(float dt) {
  Creature::OnUpdate(dt);
  if (isFollowingPlayer_) {
    FollowStep();
  } else if (startedWork_) {
    MoveStep();
    AnimationStep();
    ArrivalStep();
  }
}

void WorkerAlly::FollowStep() {
  engine::Object* target = followingTarget_.Get();
  if (!target) return;
  const engine::Vec3 self = GetObject().Position();
  if (targetLocationInfos_.empty())
    for (int i = 1; i <= kTrailLength; ++i)
      targetLocationInfos_.push_back(
          {self + (target->Position() - self) * (static_cast<float>(i) / kTrailLength),
           GetObject().Rotation()});
  const engine::Vec3 now = target->Position();
  PlayerPresenter* player = Player();
  const bool isPlayer = target == PlayerRotationObj();
  if (now != followingTargetLastPos_ && (!isPlayer || (player && player->IsMoving()))) {
    followingTargetLastPos_ = now;
    targetLocationInfos_.push_back({now, target->Rotation()});
  }
  if (static_cast<int>(targetLocationInfos_.size()) > kTrailLength) {
    const PlayerLocationInfo step = targetLocationInfos_.front();
    targetLocationInfos_.pop_front();
    Place(step.pos, step.rotation);
    SetMove(1, model_ ? model_->MovementSpeed * 0.125f : 1);
  } else {
    SetMove(0, 1);
  }
}

void WorkerAlly::MoveStep() {
  engine::Rigidbody* body = Rigidbody();
  if (!body) return;
  if (isArrive_ || !currentDestination_ || !currentDestination_->Target) {
    body->SetHorizontalVelocity(engine::Vec3(0));
    return;
  }
  engine::Vec3 direction = currentDestination_->Target->Position() - body->Position();
  direction.y = 0;
  direction = engine::SafeNormalize(direction);
  body->SetHorizontalVelocity(direction * WorkingSpeed());
  if (direction != engine::Vec3(0)) {
    const engine::Quat rotation = engine::LookRotation(direction);
    GetObject().SetRotation(rotation);
    body->SetRotation(rotation);
  }
}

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
      if (Now() < lastAttackTime_ + AttackInterval()) return;
      ::Resource* node = currentDestination_->Resource.Get();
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
        isDoingSomething_ = true;
        FaceFlat(house->GetObject().Position());
        pack->Discharge(*house, [this] { GotoNextDestination(); });
      }
      if (board) board->HideTips();
      break;
    }
  }
}

void WorkerAlly::OnFire(const std::string&) {
  if (!currentDestination_ || currentDestination_->Type != DestinationType::Resource || !model_) return;
  ::Resource* node = currentDestination_->Resource.Get();
  if (!node) return;
  node->BeHit(Damage(), DamageSource(&GetObject(), Debuff{}, WeaponLevel(), model_->Level, std::string()));
}

// Destinations

bool WorkerAlly::CanHarvest(const ::Resource* resource) const {
  if (!resource || !resource->IsAlive() || !resource->Model()) return false;
  return resource->Model()->MetaModel->ResourceLevel - 1 <= WeaponLevel();
}

void WorkerAlly::SetDestination(std::shared_ptr<Destination> destination) {
  currentDestination_ = std::move(destination);
  isArrive_ = false;
}

int WorkerAlly::PathIndex() const {
  for (size_t i = 0; i < pathPointDestinations_.size(); ++i)
    if (pathPointDestinations_[i] == currentDestination_) return static_cast<int>(i);
  return -1;
}

void WorkerAlly::GotoNextDestination() {
  if (!isArrive_ || !currentDestination_) return;
  isDoingSomething_ = false;
  switch (currentDestination_->Type) {
    case DestinationType::Resource:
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

void WorkerAlly::GotoResource() {
  if (currentDestination_ && currentDestination_->Type == DestinationType::Resource &&
      CanHarvest(currentDestination_->Resource.Get())) {
    isArrive_ = false;
    return;
  }
  if (currentDestination_ && currentDestination_->Type == DestinationType::Storehouse &&
      !pathPointDestinations_.empty()) {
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

std::shared_ptr<WorkerAlly::Destination> WorkerAlly::FindResource() const {
  for (const auto& destination : resourceDestinations_)
    if (CanHarvest(destination->Resource.Get())) return destination;
  return nullptr;
}

void WorkerAlly::GotoNextPathPoint() {
  const int index = PathIndex();
  if (index >= 0 && index + 1 < static_cast<int>(pathPointDestinations_.size()))
    SetDestination(pathPointDestinations_[static_cast<size_t>(index + 1)]);
  else
    GotoResource();
}

void WorkerAlly::GotoPreviousPathPoint() {
  const int index = PathIndex();
  if (index > 0)
    SetDestination(pathPointDestinations_[static_cast<size_t>(index - 1)]);
  else
    GotoStoreHouse();
}

void WorkerAlly::GotoStoreHouse() {
  if (!currentDestination_) return;
  switch (currentDestination_->Type) {
    case DestinationType::PathPoint: {
      const int index = PathIndex();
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
      SetDestination(pathPointDestinations_.empty() ? storeHouseDestination_ : pathPointDestinations_.back());
      break;
    case DestinationType::Storehouse:
      break;
  }
}
