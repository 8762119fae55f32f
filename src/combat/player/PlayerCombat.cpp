/*
 * Chooses whom the player attacks, when, and with which ability. Frame updates charge energy, pick
 * a target and raise a request flag; StartAttack later turns a request into an animation. The
 * clip's "Fire" key then comes back through OnFire, which adds energy, sound and effects for the
 * segment it names. Requests and starts are separate so that a waiting attack can still be
 * withdrawn or outranked by a master stroke.
 */
#include "combat/player/PlayerCombat.h"

#include <algorithm>

#include "combat/ITarget.h"
#include "combat/player/PlayerPresenter.h"
#include "combat/skill/SkillAbility.h"
#include "data/WeaponLevelModel.h"
#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"
#include "world/construction/ConstructionManager.h"

namespace {
using Type = GameConstant::WeaponType;

// Height is ignored, so reach and nearness are measured on the ground plane; the square avoids a
// root.
float XZDisSqr(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

const WeaponLevelModel* WeaponOf(const PlayerPresenter& player) {
  const PlayerModel* model = player.Model();
  return model ? model->WeaponLevelModel() : nullptr;
}
}  // namespace

const SkillAbility* PlayerCombat::NormalAbility() const {
  const WeaponLevelModel* weapon = WeaponOf(player_);
  return weapon ? &weapon->NormalAttackAbility : nullptr;
}

const SkillAbility* PlayerCombat::MasterAbility() const {
  const WeaponLevelModel* weapon = WeaponOf(player_);
  return weapon ? &weapon->MasterStrokeAbility : nullptr;
}

float PlayerCombat::AttackInterval() const {
  const WeaponLevelModel* weapon = WeaponOf(player_);
  const PlayerModel* model = player_.Model();
  if (!weapon || !model) return 1;
  // A base speed of 2 with a rate of 1.25 gives 1 / 2.5, or 0.4 seconds between attacks.
  return 1.f / (weapon->BaseAttackSpeed * model->AttackSpeedRate());
}

bool PlayerCombat::CanAttack() const {
  return !player_.IsPutingOnHat() && player_.IsStoodUp();
}

float PlayerCombat::BaseDamage() const {
  const WeaponLevelModel* weapon = WeaponOf(player_);
  return weapon ? weapon->BaseDamage * GameCenter::Instance()->GetConstructionManager().AttackBonus() : 0;
}

float PlayerCombat::AttackRange() const {
  const SkillAbility* ability = NormalAbility();
  return ability ? ability->Range : 0;
}

void PlayerCombat::SetEnergy(float energy) {
  const SkillAbility* master = MasterAbility();
  // Without master stroke segments the energy is held at 0, so the release threshold can't be
  // passed. Otherwise 0.9 plus 0.2 ends at 1.
  energy_ = master && !master->SkillSegments.empty() ? std::clamp(energy, 0.f, 1.f) : 0.f;
}

void PlayerCombat::RefreshGauge() {
  player_.ShowEnergy(energy_);
}

void PlayerCombat::UpdateEnergy() {
  if (player_.IsVertigo()) {
    SetEnergy(0);
    return;
  }
  if (!player_.IsAlive() || player_.IsRiding()) {
    SetEnergy(0);
    RefreshGauge();
    return;
  }
  // Charging comes before the release check, so movement in the frame of the release still counts.
  if (player_.IsMoving())
    SetEnergy(energy_ + player_.Ctx().GetClock().Delta() * GameConstant::PLAYER_MOVING_ENERGY_ADDITION);
  if (player_.Ctx().GetInput().PrimaryUp()) {
    // Strictly above the threshold. The amount is kept in skillPower_ because the energy is
    // emptied right after: releasing at 0.5 leaves a power of 0.5 and an energy of 0. A release at
    // or below the threshold loses its charge too.
    if (energy_ > kMasterStrokeThreshold) {
      skillPower_ = energy_;
      MasterStroke();
    }
    SetEnergy(0);
  }
  RefreshGauge();
}

bool PlayerCombat::InSearchShape(engine::Vec3 position) const {
  const engine::Vec3 origin = player_.GetObject().Position();
  const float disSqr = XZDisSqr(position, origin);
  // The rim is outside: with a radius of 5, an offset of 3 and 4 gives 25 and is refused.
  if (disSqr >= searchRadius_ * searchRadius_) return false;
  if (!searchHalf_) return true;
  // The half circle ahead, without its edge or centre.
  const float ahead = (position.x - origin.x) * searchForward_.x + (position.z - origin.z) * searchForward_.z;
  // The sign of the dot product tells front from back. Facing (0, 0, 1), an offset of (2, 0, 1)
  // gives 1 and passes, while (2, 0, 0) gives 0 and fails.
  return disSqr > 0 && ahead > 0;
}

// Uses the search shape set up by UpdateTarget, so the half, radius and forward fields must be
// current before the call. Returns null when nobody alive is inside or, with line of sight, when
// the rays to them are all blocked.
engine::Object* PlayerCombat::FindTarget(const std::vector<ITarget*>& candidates, bool skipLineOfSight) {
  targets_.clear();
  const engine::Vec3 origin = player_.GetObject().Position();
  for (ITarget* candidate : candidates) {
    if (!candidate || !candidate->IsAlive()) continue;
    engine::Object& object = candidate->Transform();
    if (!InSearchShape(object.Position())) continue;
    targets_.push_back({&object, XZDisSqr(object.Position(), origin)});
  }
  if (targets_.empty()) return nullptr;
  // Stable: among equal distances the earliest candidate wins.
  std::stable_sort(targets_.begin(), targets_.end(),
                   [](const AimTarget& a, const AimTarget& b) { return a.disSqr < b.disSqr; });
  if (skipLineOfSight) return targets_.front().transform;
  const engine::Physics& physics = player_.Ctx().GetPhysics();
  const engine::World& world = player_.Ctx().GetWorld();
  const uint32_t blockers = engine::LayerBit(world.LayerIndex(GameConstant::Layer::OBSTACLE)) |
                            engine::LayerBit(world.LayerIndex(GameConstant::Layer::GROUND));
  const engine::Vec3 eye = origin + engine::Vec3(0, 1, 0);
  for (const AimTarget& aim : targets_) {
    const engine::Vec3 to = aim.transform->Position() + engine::Vec3(0, 1, 0) - eye;
    const float distance = std::sqrt(aim.disSqr);
    // At zero distance no ray is cast, as there may be no direction to normalise.
    if (distance <= 0 || !physics.Raycast(eye, glm::normalize(to), distance, blockers)) return aim.transform;
  }
  return nullptr;
}

void PlayerCombat::UpdateTarget() {
  const WeaponLevelModel* weapon = WeaponOf(player_);
  // ChangeWeapon creates no weapon object for Unarmed, so an unarmed player has no target.
  if (!player_.IsAlive() || !player_.CurrentWeapon() || !weapon) {
    target_ = nullptr;
    return;
  }
  const bool melee = player_.Model()->IsMelee();
  const bool moving = player_.Input() != engine::Vec2(0);
  // The Ax looks ahead even at rest, other melee weapons only while moving, and the rest search
  // the full circle.
  searchHalf_ = weapon->WeaponType == Type::Ax || (moving && melee);
  searchRadius_ = AttackRange();
  searchForward_ = player_.Forward();
  // The Ax targets like a melee weapon but looks for a clear line.
  engine::Object* found = FindTarget(player_.EnemyTargets(), melee);
  // Groups are tried in order and the first hit ends the search, so a distant enemy in reach is
  // preferred to a tree close by.
  if (!found && player_.Model()->CareerType() == GameConstant::CareerType::Worker) {
    found = FindTarget(player_.ResourceTargets(searchRadius_), true);
    if (!found) found = FindTarget(player_.TallTreeTargets(), true);
  }
  if (!found && GameCenter::Instance()->GetQuestsManager().earlyAccessFinished)
    found = FindTarget(player_.ObstacleTargets(), melee);
  target_ = found;
}

void PlayerCombat::UpdateNormalAttackCooldown() {
  if (!player_.IsAlive()) return;
  // Losing the target withdraws a normal attack that has not started; a waiting master stroke is
  // kept.
  if (!target_) {
    needNormalAttack_ = false;
    return;
  }
  // With the last attack at 10.0 and an interval of 0.4, the next request is raised from 10.4 on.
  if (player_.Now() >= lastAttackTime_ + AttackInterval()) NormalAttack();
}

void PlayerCombat::NormalAttack() {
  const PlayerModel* model = player_.Model();
  if (!player_.IsAlive() || !player_.IsStoodUp() || !model ||
      model->CareerType() == GameConstant::CareerType::None) {
    needNormalAttack_ = false;
    return;
  }
  // Only a request; StartAttack consumes it. A waiting master stroke keeps it from being raised.
  if (!needNormalAttack_ && !needMasterAttack_) needNormalAttack_ = true;
}

void PlayerCombat::MasterStroke() {
  const SkillAbility* master = MasterAbility();
  if (!player_.IsAlive() || !player_.IsStoodUp() || !master || master->SkillSegments.empty()) return;
  // The master stroke takes the place of a normal attack still waiting.
  needNormalAttack_ = false;
  needMasterAttack_ = true;
}

// Starts at most one attack per call and leaves requests standing while the player can't attack,
// so they can start in a later frame.
bool PlayerCombat::StartAttack() {
  if (!CanAttack()) return false;
  const PlayerModel* model = player_.Model();
  PlayerAnimation& animation = player_.Animation();
  if (needMasterAttack_) {
    animation.PlaySkillAnim(MasterAbility()->AnimationName);
    needMasterAttack_ = false;
    // A time far in the past makes the cadence check pass at once, so a normal attack can be
    // requested right after the stroke.
    lastAttackTime_ = -1024;
    // Blocks normal attacks until SetMasterAttacking clears it, as PlayAnim and ChangeWeapon do.
    isMasterAttacking_ = true;
    animation.SetFloat(Creature::ATTACK_SPEED, model->AttackSpeedRate());
    return true;
  }
  if (!isMasterAttacking_ && needNormalAttack_ && animation.LastStarted() != "Pop") {
    const std::string& name = NormalAbility()->AnimationName;
    animation.PlaySkillAnim(name);
    lastAttackTime_ = player_.Now();
    needNormalAttack_ = false;
    // A clip longer than the cadence is sped up to fit; never slowed down.
    const float length = SOCenter::Instance().PrefabSoCenter().GetAnimationLength(name);
    const float interval = AttackInterval();
    // A clip of 1.2 seconds at an interval of 0.8 plays at 1.5; one of 0.5 seconds plays at 1.
    animation.SetFloat(Creature::ATTACK_SPEED, length > interval ? length / interval : 1.f);
    return true;
  }
  return false;
}

const SkillSegment* PlayerCombat::GetSkillSegment(const std::string& info,
                                                  GameConstant::SkillAbilityType& type) const {
  const auto [abilityType, index] = Creature::SplitInfoToType(info);
  // Written before the checks, so the caller learns the type even when null is returned.
  type = abilityType;
  const SkillAbility* ability =
      abilityType == GameConstant::SkillAbilityType::MasterStroke ? MasterAbility() : NormalAbility();
  // With three segments the valid indices are 0 to 2.
  if (!ability || index < 0 || index >= static_cast<int>(ability->SkillSegments.size())) {
    engine::LogError("技能片段索引不正确");
    return nullptr;
  }
  return &ability->SkillSegments[static_cast<size_t>(index)];
}

void PlayerCombat::OnFire(const std::string& info) {
  GameConstant::SkillAbilityType type{};
  const SkillSegment* segment = GetSkillSegment(info, type);
  const bool master = type == GameConstant::SkillAbilityType::MasterStroke;
  const bool touching = player_.Joystick().IsTouching();
  // Master strokes give no energy back, and normal hits give it only while the finger is down.
  if (!master && touching && segment) SetEnergy(energy_ + segment->EnergyAddition);
  VibrateHelper::WeakVibrate();
  if (segment && !segment->SoundEffectName.empty())
    SEPlayer::Instance()->PlayOneShotByName(segment->SoundEffectName, 1);
  // The swing effect below needs a segment for its range and belongs to normal attacks.
  if (master || !segment) return;
  const PlayerModel* model = player_.Model();
  if (model && model->CareerType() == GameConstant::CareerType::Warrior)
    player_.PlayAttackEffect(Creature::SplitInfoToType(info).second, segment->SkillRange);
}

void PlayerCombat::Pop() {
  const WeaponLevelModel* weapon = WeaponOf(player_);
  if (!weapon || weapon->WeaponType != Type::Ax) return;
  player_.ShowTip("WeaponNeedUpgrade");
  // This makes "Pop" the state started last, which holds back normal attacks in StartAttack until
  // another state starts.
  player_.PlayAnim(PlayerPresenter::AnimType::Pop);
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::Pop);
  VibrateHelper::Vibrate();
}
