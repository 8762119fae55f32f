/*
 * Sets the worker up, hands out its combat figures and runs its frame. Init supplies the model
 * that the weapon, damage and speed getters read, and InitDestinations supplies the warehouse and
 * the places to walk between. Until then the getters fall back to zero or a default instead of
 * failing. OnUpdate passes control either to the follow step or to the three work steps, depending
 * on two flags that the follow and work methods set. Weapon and level changes arrive as
 * notifications and go through the model, so the getters see them on their next call.
 */
#include "economy/ally/WorkerAlly.h"

#include <algorithm>

#include "combat/CreatureManager.h"
#include "combat/hat/Hat.h"
#include "combat/hat/HatContainer.h"
#include "combat/player/CurrentPlayer.h"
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

}  // namespace

WorkerAlly::Destination::Destination(DestinationType type, engine::Object* target, ::Resource* resource)
    : Type(type), Target(target), Resource(resource) {}

WorkerAlly::WorkerAlly() = default;
WorkerAlly::~WorkerAlly() = default;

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

// Damage of one blow on a node; OnFire passes it to BeHit. The first skill segment scales it, or 1
// if there are no segments. With base damage 40, damage rate 1.5 and segment rate 1 the result is
// 40 * 1.5 * 1 * 0.05 = 3.
float WorkerAlly::Damage() const {
  const WeaponLevelModel* weapon = Weapon();
  if (!weapon || !model_) return 0;
  const auto& segments = weapon->NormalAttackAbility.SkillSegments;
  const float rate = segments.empty() ? 1 : segments.front().DamageRate;
  return weapon->BaseDamage * model_->DamageRate() * rate * 0.05f;
}

// Seconds between two blows. An attack speed of 2 gives 0.5; without a weapon, a model or a
// positive speed it is 1, so the division never sees zero.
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

// A missing warehouse counts as full, which makes ArrivalStep hold the worker at home instead of
// unloading into nothing.
bool WorkerAlly::IsStoreHouseFull() const {
  const WareHousePresenter* house = wareHouse_.Get();
  return !house || house->RemainingCapacity() <= 0;
}

engine::Vec3 WorkerAlly::Forward() const {
  return GetObject().Forward();
}

// The worker has no skill segments to offer: its blows take their damage from Damage() in OnFire,
// so this reports a normal attack and no segment.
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
    // The warehouse is looked up when the player enters, not when the callback is set, because
    // InitDestinations may assign it after OnCreate.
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

// The level is read once here because the observer only reports later changes. It is registered
// before the hat is fetched, so the early return for a missing hat container does not cost the
// worker its level updates.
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
  // The hat was fetched at a world position; clearing its local offset and rotation after
  // parenting seats it exactly on the hat point.
  hat.GetObject().SetLocalPosition(engine::Vec3(0));
  hat.GetObject().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  hat.PutOn();
  hat_ = &hat.GetObject();
}

// StopFollow needs this object still in the chain to hand the worker behind a new target. Both
// observers hold callbacks that capture this, so they must go before the object does.
void WorkerAlly::OnDestroy() {
  StopFollow();
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::WeaponUpgraded);
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::StatueLevelChanged);
}

// Drops only the observer that Init adds. The level observer belongs to OnStart and stays until
// OnDestroy.
void WorkerAlly::OnClearState() {
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::WeaponUpgraded);
}

// The model must not be null. It is stored first because ChangeWeapon gives up without model_.
void WorkerAlly::Init(std::shared_ptr<PlayerModel> playerModel) {
  model_ = playerModel;
  Creature::Init(playerModel);
  ChangeWeapon(model_->WeaponLevelModel());
  NotificationCenter::DefaultCenter().AddObserver(this, NotificationCenter::Name::WeaponUpgraded,
                                                  [this] { RefreshWeaponLevel(); });
}

// Path points are expected in order from the house outward: the worker leaves home through the
// first and returns from a node through the last. Resources are in order of preference, since
// FindResource takes the first that can be cut. Null resources are skipped. For a resource the
// walking target is its path point, while the node itself is kept beside it for the blows.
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

// Takes the number of a BuildingStatus. Without a warehouse or its record the call does nothing.
void WorkerAlly::ChangeStatus(int status) {
  WareHousePresenter* house = wareHouse_.Get();
  if (WarehouseStorageModel* record = house ? house->StorageModel() : nullptr)
    record->TryChangeBuildStatus(static_cast<Status>(status));
}

void WorkerAlly::SetInviteTriggerActive(bool active) {
  if (TriggerPresenter* trigger = inviteTrigger.Get()) trigger->GetObject().SetActive(active);
}

// A body that is not free is kinematic, so Place or a tween can move the worker without physics
// pulling against it. On release the velocity is zeroed so that no old speed carries over.
void WorkerAlly::SetBodyFree(bool free) {
  SetEnvironmentColliderEnable(free);
  if (engine::Rigidbody* body = Rigidbody()) {
    body->SetKinematic(!free);
    if (free) body->SetVelocity(engine::Vec3(0));
  }
}

// Object and rigidbody are written together because the work steps read the body's position while
// following reads the object's; setting just one would let them drift apart.
void WorkerAlly::Place(engine::Vec3 position, const engine::Quat& rotation) {
  GetObject().SetPositionAndRotation(position, rotation);
  if (engine::Rigidbody* body = Rigidbody()) {
    body->SetPosition(position);
    body->SetRotation(rotation);
  }
}

// Turns around the vertical axis only, so a higher or lower point does not tilt the worker. Closer
// than 0.001 units on the ground there is no usable direction and the rotation stays.
void WorkerAlly::FaceFlat(engine::Vec3 point) {
  engine::Vec3 direction = point - GetObject().Position();
  direction.y = 0;
  if (direction.x * direction.x + direction.z * direction.z < 1e-6f) return;
  const engine::Quat rotation = engine::LookRotation(engine::SafeNormalize(direction));
  GetObject().SetRotation(rotation);
  if (engine::Rigidbody* body = Rigidbody()) body->SetRotation(rotation);
}

// Callers pass 1 for walking and 0 for standing as moveY. The walking speed is movement speed
// times 0.125, so a speed of 8 plays at 1.
void WorkerAlly::SetMove(float moveY, float speed) {
  if (engine::Animator* body = Animator()) {
    body->SetFloat(MOVE_Y, moveY);
    body->SetFloat(MOVE_SPEED, speed);
  }
}

void WorkerAlly::PlayAnim(const char* state) {
  if (engine::Animator* body = Animator()) body->Play(state, 0, 0);
}

// The object at the head of the chain, or null without a player. FollowStep also compares against
// it to tell the player from another worker.
engine::Object* WorkerAlly::PlayerRotationObj() const {
  PlayerPresenter* player = CurrentPlayer();
  return player ? player->RotationObj() : nullptr;
}

// Each part is optional. The weapon has its own Hide, while the hat point and the pack are
// switched off as whole objects.
void WorkerAlly::HideEquipment(bool hide) {
  if (engine::Object* point = hatContainer.Get()) point->SetActive(!hide);
  if (NPCPackage* pack = package.Get()) pack->GetObject().SetActive(!hide);
  if (::Weapon* weapon = currentWeapon_.Get()) weapon->Hide(hide);
}

// Does nothing for a null weapon, a dead worker or one without a model. The model changes first
// because every weapon getter reads from it; the visible weapon is replaced afterwards.
void WorkerAlly::ChangeWeapon(const WeaponLevelModel* weapon) {
  if (!weapon || !IsAlive() || !model_) return;
  model_->ChangeWeapon(weapon);
  if (::Weapon* old = currentWeapon_.Get()) old->Destroy();
  // Emptied explicitly, so that an unarmed result or a prefab without a Weapon component leaves no
  // handle to the destroyed one.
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

// Looks for the entry with the same ID and swaps only for a higher level: a level 2 axe gives way
// to level 3, while an entry at level 2 or 1 changes nothing. The search ends at the first match
// either way.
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

// The worker takes its level from the player's. Before Init there is no model and the call is
// ignored.
void WorkerAlly::RefreshLevel() {
  if (model_ && GameCenter::IsNotNull())
    model_->ChangeLevel(GameCenter::Instance()->GetConstructionManager().PlayerLevel());
}

void WorkerAlly::AddGoods(int count) {
  if (NPCPackage* pack = package.Get()) pack->AddGood(count);
}

// The frame

void WorkerAlly::OnUpdate(float dt) {
  Creature::OnUpdate(dt);
  // Following takes precedence over work. While the worker waits or walks in, neither flag is set
  // and no step runs, so nothing competes with the walk-in tween.
  if (isFollowingPlayer_) {
    FollowStep();
  } else if (startedWork_) {
    // The order matters: AnimationStep may choose a new destination when a swing ends, and
    // ArrivalStep then measures against that one in the same frame.
    MoveStep();
    AnimationStep();
    ArrivalStep();
  }
}
