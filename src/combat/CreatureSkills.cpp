// A creature's clip events: dashes that stop at walls, and the skill segments it fires.
#include "combat/Creature.h"

#include <algorithm>
#include <cmath>

#include "combat/AnimatorEventReceiver.h"
#include "combat/CreatureModel.h"
#include "combat/skill/ArrowRain.h"
#include "combat/skill/IProjectleSkillSegment.h"
#include "combat/skill/SingleAreaSkillSegmentSO.h"
#include "combat/skill/SingleRectSegmentSO.h"
#include "combat/skill/SkillSegment.h"
#include "combat/skill/ThrowingObjectSkillSegmentSO.h"
#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "foundation/utility/ParseWhole.h"
#include "shell/data/Containers.h"
#include "shell/data/SOCenter.h"
#include "world/area/XZSector.h"

namespace {

// A moved creature feels ahead with a ball at its waist, thinner than its body so that what the
// body already touches still counts.
constexpr float kProbeHeight = 0.7f;
// For the default body radius of 0.35 the ball has a radius of 0.21.
constexpr float kProbeShare = 0.6f;
// Used when the environment collider is missing or is no capsule.
constexpr float kDefaultBodyRadius = 0.35f;
// Left free between the body's surface and whatever the probe hit.
constexpr float kWallGap = 0.05f;
// The room a dash leaves between itself and a wall for a body it shoves.
constexpr float kPinRoom = 1;

// Cuts at the first underscore only, so 1_2_3 gives 1 and 2_3. The parts are views into the given
// text and must not outlive it.
std::optional<std::pair<std::string_view, std::string_view>> SplitAtUnderscore(std::string_view info) {
  const size_t cut = info.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  return std::pair{info.substr(0, cut), info.substr(cut + 1)};
}

}  // namespace

// Starts a dash from text of the form distance_duration. Attack speed shortens the time but not
// the way: 4_0.5 at attack speed 2 gives speed 16 for 0.25 seconds, which is still 4 units.
void Creature::Rush(const std::string& info) {
  // A clip may still send its event after the creature has died; that ends a running dash instead
  // of starting one.
  if (!model_ || model_->HP <= 0) {
    StopRush();
    return;
  }
  const auto parts = SplitAtUnderscore(info);
  if (!parts) return;
  const auto distance = ParseWhole<float>(parts->first);
  const auto duration = ParseWhole<float>(parts->second);
  const float attackSpeed = animator ? animator->GetFloat(ATTACK_SPEED) : 1.f;
  // Rejected before any field changes, so a malformed event leaves a running dash as it was. It
  // also guards the divisions below against zero.
  if (!distance || !duration || *duration <= 0 || attackSpeed <= 0) return;
  rushSpeed_ = Forward() * (*distance / *duration * attackSpeed);
  rushStartPoint_ = GetObject().Position();
  rushEndTime_ = Now() + *duration / attackSpeed;
  // The creature's colliders stay off until StopRush turns them on again, so every way a dash can
  // end has to go through it.
  SetCreatureColliderEnable(false);
  isRushing_ = true;
}

// Can be called at any time: without a running dash it returns before touching the colliders.
void Creature::StopRush() {
  if (!isRushing_) return;
  isRushing_ = false;
  rushEndTime_ = Now();
  rushSpeed_ = engine::Vec3(0);
  SetCreatureColliderEnable(true);
}

// Sets the velocity anew for each step, so that the dash can be shortened just before it would
// reach a wall.
void Creature::UpdateRush(float dt) {
  if (rushEndTime_ <= Now()) {
    StopRush();
    return;
  }
  auto* body = rigidbody_.Get();
  if (!body) return;
  // The dash stays level, whatever the slope of the facing direction.
  const engine::Vec3 velocity{rushSpeed_.x, 0, rushSpeed_.z};
  const float speed = glm::length(velocity);
  // A zero speed or time step would be divided by below.
  if (speed <= 0 || dt <= 0) {
    body->SetVelocity(velocity);
    return;
  }
  // A dash ends at a wall. A body it shoves along must keep room before the wall: rammed into
  // it at dash speed, the body would be squeezed through.
  const engine::Vec3 dir = velocity / speed;
  const float step = speed * dt;
  const float reach = step + kPinRoom;
  // With a step of 0.5 the reach is 1.5. If the wall leaves 1.2 clear and an opponent is in the
  // way, 0.2 remains and the dash ends; without the opponent the full 0.5 is taken.
  float way = ClearWay(dir, reach, SolidLayers(false));
  if (ClearWay(dir, reach, OpponentBodyLayer()) < reach) way -= kPinRoom;
  way = std::clamp(way, 0.f, step);
  // Dividing by dt gives the velocity that covers exactly the allowed way in this step.
  body->SetVelocity(dir * (way / dt));
  // StopRush clears the dash's own speed but not the velocity just set, so the shortened last step
  // can still be made.
  if (way < step) StopRush();
}

// Layer 0 is always solid; named layers that the world does not define are left out. Pushes count
// the ground as solid so that slopes and cliffs stop them, while dashes leave it out.
uint32_t Creature::SolidLayers(bool withGround) const {
  const engine::World& world = Ctx().GetWorld();
  uint32_t solid = engine::LayerBit(0);
  for (const char* layer : {GameConstant::Layer::OBSTACLE, GameConstant::Layer::DESTRUCTIBLE_OBSTACLE})
    if (const int index = world.LayerIndex(layer); index >= 0) solid |= engine::LayerBit(index);
  if (const int ground = world.LayerIndex(GameConstant::Layer::GROUND); withGround && ground >= 0)
    solid |= engine::LayerBit(ground);
  return solid;
}

// The layer of the other side's bodies, as seen from this creature's camp. The mask is 0 without a
// model or when the world lacks the layer.
uint32_t Creature::OpponentBodyLayer() const {
  if (!model_) return 0;
  const char* layer = model_->Camp == GameConstant::Camp::Ally ? GameConstant::Layer::ENEMY_ENVIRONMENT
                                                               : GameConstant::Layer::ALLY_ENVIRONMENT;
  const int index = Ctx().GetWorld().LayerIndex(layer);
  return index >= 0 ? engine::LayerBit(index) : 0;
}

float Creature::BodyRadius() const {
  const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(environmentCollider.Get());
  if (!capsule) return kDefaultBodyRadius;
  const engine::Vec3 scale = capsule->GetObject().LossyScale();
  return capsule->Radius() * std::max(std::abs(scale.x), std::abs(scale.z));
}

// How far the body can move along dir, at most distance, before it touches something in the mask.
// dir must have length 1. Without a rigidbody the answer is 0, so nothing moves.
float Creature::ClearWay(engine::Vec3 dir, float distance, uint32_t layerMask) const {
  const engine::Rigidbody* body = rigidbody_.Get();
  if (!body || distance <= 0) return 0;
  const float radius = BodyRadius();
  const float probe = kProbeShare * radius;
  // The ball is thinner than the body, so the cast is lengthened by the difference and the gap.
  // For radius 0.5 the ball has 0.3, and a distance of 1 is cast as 1.25.
  const auto hit = Ctx().GetPhysics().SphereCast(body->Position() + engine::Vec3(0, kProbeHeight, 0), probe,
                                                 dir, distance + radius - probe + kWallGap, layerMask);
  if (!hit) return distance;
  // Takes the same lengths off again: in that case a hit at 0.8 leaves 0.55. A wall that is
  // already touching gives 0 and not a step backwards.
  return std::clamp(hit->distance - (radius - probe) - kWallGap, 0.f, distance);
}

// Skill dispatch

void Creature::Fire(const std::string& info) {
  // The segment is fired first. OnFire then runs even when the text named no segment.
  FireSingleSegment(info);
  OnFire(info);
}

// Resolves the clip's text to a segment, takes the numbers from that segment and the behaviour
// from the asset with its SegmentID. GetSkillSegment also reports through abilityType whether this
// is a master stroke. If a lookup fails, nothing is fired.
void Creature::FireSingleSegment(const std::string& info) {
  GameConstant::SkillAbilityType abilityType = GameConstant::SkillAbilityType::NormalAttack;
  const SkillSegment* segment = GetSkillSegment(info, abilityType);
  if (!segment || !model_) return;
  const SkillSegmentSO* asset = SOCenter::Instance().SkillSoCenter().GetSkillSegment(segment->SegmentID);
  if (!asset) return;
  // Base damage 10 with rates 1.5 and 2 gives 30. For a master stroke with skill power 0.4 that
  // becomes 42, and the range grows by half as much, to 1.2 times.
  float damage = BaseDamage() * model_->DamageRate() * segment->DamageRate;
  float range = segment->SkillRange;
  if (abilityType == GameConstant::SkillAbilityType::MasterStroke) {
    damage *= 1 + SkillPower();
    range *= 1 + 0.5f * SkillPower();
  }
  // Travels with the shot to the victim, where BeHit reads the debuff and uses the attacker's
  // object as the origin of a push.
  const DamageSource source(&GetObject(), segment->DebuffModel, WeaponLevel(), model_->Level, GetAreaID());
  const GameConstant::Camp targetCamp =
      model_->Camp == GameConstant::Camp::Ally ? GameConstant::Camp::Enemy : GameConstant::Camp::Ally;
  const engine::Vec3 position = GetObject().Position();
  const engine::Vec3 forward = Forward();
  const engine::Object* target = Target();
  const engine::Object* firePoint = FirePoint();
  // Without a fire point shots leave at chest height, clear of the ground.
  const engine::Vec3 start = firePoint ? firePoint->Position() : position + engine::Vec3(0, 1, 0);
  // Throws and rains land on the target, or at the attacker's own feet without one.
  const engine::Vec3 landing = target ? target->Position() : position;
  using Kind = GameConstant::SkillSegmentType;
  // Each case also checks the asset's class, so an asset whose type value doesn't match its class
  // fires nothing.
  switch (asset->SkillSegmentType()) {
    case Kind::Projectle:
      if (const auto* shots = dynamic_cast<const IProjectleSkillSegment*>(asset)) {
        // Aims one unit above the target's origin, so shots do not go for its feet. Without a
        // target the aim is a point straight ahead at attack range.
        const engine::Vec3 aim =
            target ? target->Position() + engine::Vec3(0, 1, 0) : position + forward * AttackRange();
        shots->Fire(start, aim - start, AttackRange(), damage, targetCamp, source);
      }
      break;
    case Kind::SingleArea:
      if (const auto* area = dynamic_cast<const SingleAreaSkillSegmentSO*>(asset))
        area->Fire(XZSector(position, forward, segment->SkillAngle, range), damage, targetCamp, source);
      break;
    case Kind::Dash:
      // The strip starts where the dash began and ends ahead of the present position, so it also
      // hits what the creature has already passed.
      if (const auto* rect = dynamic_cast<const SingleRectSegmentSO*>(asset))
        rect->Fire(RushStartPoint(), position + forward * segment->SkillRange, segment->SkillAngle,
                   segment->AbilityDuration, damage, targetCamp, source);
      break;
    case Kind::SingleRect:
      if (const auto* rect = dynamic_cast<const SingleRectSegmentSO*>(asset))
        rect->Fire(position, position + forward * range, segment->SkillAngle, segment->AbilityDuration,
                   damage, targetCamp, source);
      break;
    case Kind::ThrowingObject:
      if (const auto* thrown = dynamic_cast<const ThrowingObjectSkillSegmentSO*>(asset))
        thrown->Fire(start, landing, range, damage, targetCamp, source);
      break;
    case Kind::ArrowRain:
      if (const auto* rain = dynamic_cast<const ArrowRain*>(asset))
        rain->Fire(start, landing, range, damage, targetCamp, source);
      break;
  }
}

// 1_3 gives a master stroke with index 3, and any other first part means a normal attack. An index
// of -1 marks text without an underscore or with an unreadable number.
std::pair<GameConstant::SkillAbilityType, int> Creature::SplitInfoToType(const std::string& info) {
  const auto parts = SplitAtUnderscore(info);
  if (!parts) return {GameConstant::SkillAbilityType::NormalAttack, -1};
  const auto type = parts->first == "1" ? GameConstant::SkillAbilityType::MasterStroke
                                        : GameConstant::SkillAbilityType::NormalAttack;
  return {type, ParseWhole<int>(parts->second).value_or(-1)};
}

// Stricter than SplitInfoToType: both parts must be whole numbers, so 2_3 gives 2 and 3, while one
// unreadable part voids the pair.
std::optional<std::pair<int, int>> Creature::SplitInfoToIndex(const std::string& info) {
  const auto parts = SplitAtUnderscore(info);
  if (!parts) return std::nullopt;
  const auto first = ParseWhole<int>(parts->first);
  const auto second = ParseWhole<int>(parts->second);
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

// Hits
