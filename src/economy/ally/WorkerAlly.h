/*
 * Declares a worker whose life is split between two flags, one for following and one for working,
 * with separate state for each. Following uses a target and a trail of its past positions; work
 * uses a current destination plus the flags for arrival, activity and direction. Destinations are
 * shared objects: the lists own them and the current one points into them. InitDestinations has to
 * run before StartWork, which does nothing without a warehouse and a home point.
 */
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/Creature.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/time/TimerHandle.h"
#include "engine/time/Tween.h"
#include "world/resource/IGoodsCarrier.h"

class AllyBillboardPresenter;
class NPCPackage;
class PlayerModel;
class Resource;
class TriggerPresenter;
class WareHousePresenter;
class Weapon;
struct WeaponLevelModel;

// The villager of one warehouse. It waits at the warehouse to be invited, follows the player in
// a chain with the other invited workers, is parked at the site until the warehouse is built,
// and then works alone: out along the path points to the first node its axe can cut, hits until
// its pack is full or the node is spent, back home, unloads, and out again. Its phase lives in
// the warehouse's record.
class WorkerAlly : public Creature, public IGoodsCarrier {
 public:
  // MoveY and MoveSpeed are float parameters of the animator; Move and Attack are names of its
  // states.
  static constexpr const char* MOVE_Y = "MoveY";
  static constexpr const char* MOVE = "Move";
  static constexpr const char* MOVE_SPEED = "MoveSpeed";
  static constexpr const char* ATTACK = "Attack";
  // Samples kept between a follower and its target; a longer trail means a larger gap.
  static constexpr int kTrailLength = 20;
  // Squared ground distance, about 13.3 units, within which WaitingForInvite opens the board at
  // once.
  static constexpr float kInviteRangeSqr = 178;
  // Squared as well: the worker has arrived within about 0.22 units of the point.
  static constexpr float kArriveDistanceSqr = 0.05f;
  // Fixed duration, so the walking pace out of the warehouse depends on the distance to the home
  // point.
  static constexpr float kWalkInSeconds = 1.5f;

  enum class DestinationType { Storehouse = 0, PathPoint = 1, Resource = 2 };
  // Target is the point to stand on. Resource is the node to hit from there and stays empty for
  // the other two types.
  struct Destination {
    Destination(DestinationType type, engine::Object* target, ::Resource* resource = nullptr);
    DestinationType Type;
    engine::Handle<engine::Object> Target;
    engine::Handle<::Resource> Resource;
  };
  // One sample of the trail. Despite the name it holds the position of whatever is followed,
  // player or worker.
  struct PlayerLocationInfo {
    engine::Vec3 pos{0};
    engine::Quat rotation{1, 0, 0, 0};
  };

  WorkerAlly();
  ~WorkerAlly() override;

  // The chain of followers: the first follows the player, each later one the one before.
  static std::vector<engine::Handle<engine::Object>>& NpcQueue();

  void Init(std::shared_ptr<PlayerModel> playerModel);
  void InitDestinations(WareHousePresenter& storage, engine::Object* housePoint,
                        const std::vector<engine::Object*>& pathPoints,
                        const std::vector<::Resource*>& resources);
  void WaitingForInvite();
  void StartFollowingPlayer();
  void WaitingForBuild();
  void StartWork();
  void AddGoods(int count);
  // What its blows release: the pack holds its warehouse's goods.
  void AddGoods(GoodsType, int count) override { AddGoods(count); }
  void HideEquipment(bool hide);
  void ChangeWeapon(const WeaponLevelModel* weapon);
  void RefreshWeaponLevel();
  void RefreshLevel();
  // What the board's invite does.
  void Invite();

  // True for every worker in the chain, including those that walk behind another worker.
  bool IsFollowingPlayer() const { return isFollowingPlayer_; }
  // Still false during the walk-in; it turns true when that tween completes.
  bool StartedWork() const { return startedWork_; }
  engine::Object* FollowingTarget() const;
  PlayerModel* Model() const;
  NPCPackage* Package() const;
  AllyBillboardPresenter* Billboard() const;
  WareHousePresenter* WareHouse() const;
  const Destination* CurrentDestination() const { return currentDestination_.get(); }
  bool IsPackageFull() const;
  bool IsStoreHouseFull() const;
  float Damage() const;
  float AttackInterval() const;

  // Creature.
  float SkillPower() const override { return 0; }
  // The worker takes no part in fights: it reports no combat and no target, and hits on it have no
  // effect.
  bool IsCombatStatus() const override { return false; }
  engine::Object* Target() const override { return nullptr; }
  engine::Vec3 Forward() const override;
  std::string GetAreaID() const override { return {}; }
  void OnBeHit(float, const DamageSource&) override {}
  // Lands the blow on the current node. Starting the attack animation does not damage anything by
  // itself.
  void OnFire(const std::string& info) override;
  void OnDead() override {}
  void OnClearState() override;
  const SkillSegment* GetSkillSegment(const std::string& info,
                                      GameConstant::SkillAbilityType& abilityType) override;
  engine::Object* FirePoint() const override { return nullptr; }
  float BaseDamage() const override;
  int WeaponLevel() const override;
  float AttackRange() const override;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  const WeaponLevelModel* Weapon() const;
  float WorkingSpeed() const;
  void Place(engine::Vec3 position, const engine::Quat& rotation);
  void FaceFlat(engine::Vec3 point);
  void SetBodyFree(bool free);
  void SetMove(float moveY, float speed);
  void PlayAnim(const char* state);
  void SetInviteTriggerActive(bool active);
  void ChangeStatus(int status);
  engine::Object* PlayerRotationObj() const;

  void SetFollowingTarget(engine::Object* target);
  void StopFollow();
  void FollowStep();
  void MoveStep();
  void AnimationStep();
  void ArrivalStep();
  void GotoNextDestination();
  void GotoResource();
  void GotoStoreHouse();
  void GotoNextPathPoint();
  void GotoPreviousPathPoint();
  // Null when no listed node can be cut at present.
  std::shared_ptr<Destination> FindResource() const;
  bool CanHarvest(const ::Resource* resource) const;
  // Position of the current destination in the path list, or -1 if it is not a path point.
  int PathIndex() const;
  void SetDestination(std::shared_ptr<Destination> destination);

  // Set on the template.
  engine::Handle<AllyBillboardPresenter> allyBillboardPresenter;
  engine::Handle<NPCPackage> package;
  engine::Handle<TriggerPresenter> inviteTrigger;
  engine::Handle<engine::Object> hatContainer;
  engine::Handle<engine::Object> leftHand;
  engine::Handle<engine::Object> rightHand;
  engine::Handle<engine::Object> back;

  // Null until Init.
  std::shared_ptr<PlayerModel> model_;
  bool startedWork_ = false;
  // Direction along the path points: true outward, false homeward. It is consulted only on arrival
  // at a path point.
  bool isForward_ = true;
  // Set by ArrivalStep and cleared with each new destination. MoveStep stands still while it is
  // true, and GotoNextDestination refuses to act while it is false.
  bool isArrive_ = false;
  // A swing or an unloading is under way. It keeps ArrivalStep from starting another until
  // GotoNextDestination clears it.
  bool isDoingSomething_ = false;
  bool isFollowingPlayer_ = false;
  // Starts far in the past so that the first blow does not have to wait out an interval.
  double lastAttackTime_ = -999;
  engine::Handle<engine::Object> followingTarget_;
  engine::Vec3 followingTargetLastPos_{0};
  engine::Handle<WareHousePresenter> wareHouse_;
  std::shared_ptr<Destination> storeHouseDestination_;
  std::vector<std::shared_ptr<Destination>> pathPointDestinations_;
  std::vector<std::shared_ptr<Destination>> resourceDestinations_;
  std::shared_ptr<Destination> currentDestination_;
  // Oldest sample first; FollowStep takes from the front and adds at the back.
  std::deque<PlayerLocationInfo> targetLocationInfos_;
  engine::Handle<::Weapon> currentWeapon_;
  engine::Handle<engine::Object> hat_;
  // While it runs, StartWork refuses a second start and a newly changed weapon stays visible.
  engine::Tween walkIn_;
  engine::TimerHandle cameraTimer_;

  BOOST_DESCRIBE_CLASS(WorkerAlly, (Creature), (), (),
                       (allyBillboardPresenter, package, inviteTrigger, hatContainer, leftHand, rightHand,
                        back))
};
