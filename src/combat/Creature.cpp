#include "combat/Creature.h"

#include <algorithm>
#include <charconv>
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
#include "engine/audio/AudioSource.h"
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
#include "foundation/settings/SettingManager.h"
#include "shell/data/Containers.h"
#include "shell/data/SOCenter.h"
#include "shell/effects/ParticleContainer.h"
#include "shell/hud/HudPresenter.h"
#include "shell/tips/TipContainer.h"
#include "world/area/XZSector.h"

namespace {

ParticleContainer* Effects() {
  Containers* containers = Containers::IsNull() ? nullptr : Containers::Instance();
  return containers ? containers->GetParticleContainer() : nullptr;
}

constexpr float kHurtFlashSeconds = 0.05f;
constexpr float kBeatOffSpeed = 10;
// A moved creature feels ahead with a ball at its waist, thinner than its body so that what the
// body already touches still counts.
constexpr float kProbeHeight = 0.7f;
constexpr float kProbeShare = 0.6f;
constexpr float kDefaultBodyRadius = 0.35f;
constexpr float kWallGap = 0.05f;
// The room a dash leaves between itself and a wall for a body it shoves.
constexpr float kPinRoom = 1;
constexpr float kSlowDownRate = 0.7f;
constexpr float kRecoverShare = 0.2f;

// Parses the whole of `text` as a number, whatever the locale.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<std::pair<std::string_view, std::string_view>> SplitAtUnderscore(std::string_view info) {
  const size_t cut = info.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  return std::pair{info.substr(0, cut), info.substr(cut + 1)};
}

}  // namespace

Creature::Creature() = default;
Creature::~Creature() = default;

engine::Object& Creature::Transform() const {
  return GetObject();
}

bool Creature::IsAlive() const {
  return model_ && model_->HP > 0;
}

double Creature::Now() const {
  return Ctx().GetClock().Time();
}

engine::Rigidbody* Creature::Rigidbody() const {
  return rigidbody_.Get();
}

engine::Animator* Creature::Animator() const {
  return animator.Get();
}

engine::AudioSource* Creature::AudioSource() const {
  return audioSource_.Get();
}

engine::Collider* Creature::EnvironmentCollider() const {
  return environmentCollider.Get();
}

engine::Collider* Creature::CreatureCollider() const {
  return creatureCollider.Get();
}

void Creature::OnCreate() {
  auto& audio = GetObject().Add<engine::AudioSource>();
  audio.spatialBlend = 1;
  audio.maxDistance = 50;
  audio.mute = !SettingManager::IsSoundEffectOpen();
  audioSource_ = &audio;
  SubscribeSoundSwitch();

  rigidbody_ = GetObject().Get<engine::Rigidbody>();

  oriMaterials_.clear();
  std::vector<engine::MeshRenderer*> renderers;
  for (const auto& part : meshRenderers)
    if (part) part->CollectInChildren(renderers, true);
  for (engine::MeshRenderer* renderer : renderers)
    oriMaterials_.push_back({renderer, renderer->flashColor, renderer->flashAmount});
}

void Creature::SubscribeSoundSwitch() {
  if (!soundOpenSubscription_.Active())
    soundOpenSubscription_ = SettingManager::OnSoundEffectOpen().Subscribe([this] { OnSoundEffectOpend(); });
  if (!soundCloseSubscription_.Active())
    soundCloseSubscription_ =
        SettingManager::OnSoundEffectClose().Subscribe([this] { OnSoundEffectClosed(); });
}

void Creature::Init(std::shared_ptr<CreatureModel> creatureModel) {
  model_ = std::move(creatureModel);
  SetCreatureColliderEnable(true);
  SetEnvironmentColliderEnable(true);
  if (animator) {
    animatorEventReceiver_ = animator->GetObject().Get<AnimatorEventReceiver>();
    if (auto* receiver = animatorEventReceiver_.Get()) {
      fireSubscription_ = receiver->OnFire.Subscribe([this](const std::string& info) { Fire(info); });
      rushSubscription_ = receiver->OnRush.Subscribe([this](const std::string& info) { Rush(info); });
    }
  }
  if (auto* audio = audioSource_.Get()) audio->mute = !SettingManager::IsSoundEffectOpen();
  SubscribeSoundSwitch();
}

void Creature::ClearState() {
  OnClearState();
  StopRush();
  hurtTimer_.Cancel();
  RestoreMaterials();
  ClearDebuff();
  lastOutCombatRecoverHPTime_ = -999;
  GetObject().SetActive(false);
  fireSubscription_.Dispose();
  rushSubscription_.Dispose();
  soundOpenSubscription_.Dispose();
  soundCloseSubscription_.Dispose();
}

void Creature::OnSoundEffectOpend() {
  if (auto* audio = audioSource_.Get()) audio->mute = false;
}

void Creature::OnSoundEffectClosed() {
  if (auto* audio = audioSource_.Get()) audio->mute = true;
}

void Creature::SetCreatureColliderEnable(bool enable) {
  if (auto* collider = creatureCollider.Get()) collider->SetEnabled(enable);
}

void Creature::SetEnvironmentColliderEnable(bool enable) {
  if (auto* collider = environmentCollider.Get()) collider->SetEnabled(enable);
}

void Creature::SetHudVisible(bool visible) {
  if (HudPresenter* hud = hudPresenter.Get()) hud->SetHudVisible(visible);
}

void Creature::RefreshHud() {
  if (HudPresenter* hud = hudPresenter.Get(); hud && model_)
    hud->RefreshBloodViewNoAni(model_->HP, model_->MaxHP);
}

void Creature::ChangeHP(float newHP) {
  if (!model_) return;
  model_->HP = std::clamp(newHP, 0.f, model_->MaxHP);
  RefreshHud();
  if (model_->HP <= 0) OnDead();
}

void Creature::OnUpdate(float dt) {
  if (!model_ || model_->HP <= 0) return;
  RefreshInvincible();
  UpdateRush(dt);
  RefreshDebuff();
  UpdateBeatOff(dt);
  OutCombatRecoverHP();
}

void Creature::OutCombatRecoverHP() {
  if (IsCombatStatus() || model_->HP >= model_->MaxHP) return;
  const double now = Now();
  if (now - lastOutCombatRecoverHPTime_ < 1) return;
  lastOutCombatRecoverHPTime_ = now;
  ChangeHP(model_->HP + kRecoverShare * model_->MaxHP);
}

// Dash

void Creature::Rush(const std::string& info) {
  if (!model_ || model_->HP <= 0) {
    StopRush();
    return;
  }
  const auto parts = SplitAtUnderscore(info);
  if (!parts) return;
  const auto distance = ParseWhole<float>(parts->first);
  const auto duration = ParseWhole<float>(parts->second);
  const float attackSpeed = animator ? animator->GetFloat(ATTACK_SPEED) : 1.f;
  if (!distance || !duration || *duration <= 0 || attackSpeed <= 0) return;
  rushSpeed_ = Forward() * (*distance / *duration * attackSpeed);
  rushStartPoint_ = GetObject().Position();
  rushEndTime_ = Now() + *duration / attackSpeed;
  SetCreatureColliderEnable(false);
  isRushing_ = true;
}

void Creature::StopRush() {
  if (!isRushing_) return;
  isRushing_ = false;
  rushEndTime_ = Now();
  rushSpeed_ = engine::Vec3(0);
  SetCreatureColliderEnable(true);
}

void Creature::UpdateRush(float dt) {
  if (rushEndTime_ <= Now()) {
    StopRush();
    return;
  }
  auto* body = rigidbody_.Get();
  if (!body) return;
  const engine::Vec3 velocity{rushSpeed_.x, 0, rushSpeed_.z};
  const float speed = glm::length(velocity);
  if (speed <= 0 || dt <= 0) {
    body->SetVelocity(velocity);
    return;
  }
  // A dash ends at a wall. A body it shoves along must keep room before the wall: rammed into
  // it at dash speed, the body would be squeezed through.
  const engine::Vec3 dir = velocity / speed;
  const float step = speed * dt;
  const float reach = step + kPinRoom;
  float way = ClearWay(dir, reach, SolidLayers(false));
  if (ClearWay(dir, reach, OpponentBodyLayer()) < reach) way -= kPinRoom;
  way = std::clamp(way, 0.f, step);
  body->SetVelocity(dir * (way / dt));
  if (way < step) StopRush();
}

uint32_t Creature::SolidLayers(bool withGround) const {
  const engine::World& world = Ctx().GetWorld();
  uint32_t solid = engine::LayerBit(0);
  for (const char* layer : {GameConstant::Layer::OBSTACLE, GameConstant::Layer::DESTRUCTIBLE_OBSTACLE})
    if (const int index = world.LayerIndex(layer); index >= 0) solid |= engine::LayerBit(index);
  if (const int ground = world.LayerIndex(GameConstant::Layer::GROUND); withGround && ground >= 0)
    solid |= engine::LayerBit(ground);
  return solid;
}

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

float Creature::ClearWay(engine::Vec3 dir, float distance, uint32_t layerMask) const {
  const engine::Rigidbody* body = rigidbody_.Get();
  if (!body || distance <= 0) return 0;
  const float radius = BodyRadius();
  const float probe = kProbeShare * radius;
  const auto hit = Ctx().GetPhysics().SphereCast(body->Position() + engine::Vec3(0, kProbeHeight, 0), probe,
                                                 dir, distance + radius - probe + kWallGap, layerMask);
  if (!hit) return distance;
  return std::clamp(hit->distance - (radius - probe) - kWallGap, 0.f, distance);
}

// Skill dispatch

void Creature::Fire(const std::string& info) {
  FireSingleSegment(info);
  OnFire(info);
}

void Creature::FireSingleSegment(const std::string& info) {
  GameConstant::SkillAbilityType abilityType = GameConstant::SkillAbilityType::NormalAttack;
  const SkillSegment* segment = GetSkillSegment(info, abilityType);
  if (!segment || !model_) return;
  const SkillSegmentSO* asset = SOCenter::Instance().SkillSoCenter().GetSkillSegment(segment->SegmentID);
  if (!asset) return;
  float damage = BaseDamage() * model_->DamageRate() * segment->DamageRate;
  float range = segment->SkillRange;
  if (abilityType == GameConstant::SkillAbilityType::MasterStroke) {
    damage *= 1 + SkillPower();
    range *= 1 + 0.5f * SkillPower();
  }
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
  switch (asset->SkillSegmentType()) {
    case Kind::Projectle:
      if (const auto* shots = dynamic_cast<const IProjectleSkillSegment*>(asset)) {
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

std::pair<GameConstant::SkillAbilityType, int> Creature::SplitInfoToType(const std::string& info) {
  const auto parts = SplitAtUnderscore(info);
  if (!parts) return {GameConstant::SkillAbilityType::NormalAttack, -1};
  const auto type = parts->first == "1" ? GameConstant::SkillAbilityType::MasterStroke
                                        : GameConstant::SkillAbilityType::NormalAttack;
  return {type, ParseWhole<int>(parts->second).value_or(-1)};
}

std::optional<std::pair<int, int>> Creature::SplitInfoToIndex(const std::string& info) {
  const auto parts = SplitAtUnderscore(info);
  if (!parts) return std::nullopt;
  const auto first = ParseWhole<int>(parts->first);
  const auto second = ParseWhole<int>(parts->second);
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

// Hits

void Creature::BeHit(float damage, const DamageSource& source) {
  if (!model_ || model_->HP <= 0) return;
  ParticleContainer* effects = Effects();
  if (effects)
    effects->PlayOneShotEffect(ParticleContainer::OneShotParticleType::BeHit,
                               GetObject().Position() + engine::Vec3(0, 1, 0), GetObject().LocalScale().x);
  if (IsInvincible()) return;
  ChangeHP(model_->HP - damage);
  if (oriMaterials_.empty()) return;
  ShowHurt();
  // A killed mimic has already gone back to its pool, its model dropped.
  if (model_ && model_->HP > 0 && source.debuff.DebuffType != GameConstant::DebuffType::None)
    GetDebuff(source.debuff, source.transform.Get());
  ShowDamageNumber(damage);
  OnBeHit(damage, source);
}

void Creature::ShowDamageNumber(float damage) {
  Containers* containers = Containers::IsNull() ? nullptr : Containers::Instance();
  TipContainer* tips = containers ? containers->GetTipContainer() : nullptr;
  if (!tips) return;
  const HudPresenter* hud = hudPresenter.Get();
  const engine::Vec3 at = hud ? hud->GetObject().Position() : GetObject().Position() + engine::Vec3(0, 2, 0);
  const bool hitOnEnemy = model_ && model_->Camp == GameConstant::Camp::Enemy;
  tips->ShowNumberTip(at, static_cast<int>(damage), false, hitOnEnemy);
}

void Creature::ShowHurt() {
  for (auto& original : oriMaterials_) {
    if (auto* renderer = original.renderer.Get()) {
      renderer->flashColor = engine::Vec3(hurtMaterial);
      renderer->flashAmount = hurtMaterial.w;
    }
  }
  hurtTimer_.Cancel();
  hurtTimer_ = engine::After(kHurtFlashSeconds).BoundTo(*this).Do([this] { RestoreMaterials(); });
}

void Creature::RestoreMaterials() {
  for (auto& original : oriMaterials_) {
    if (auto* renderer = original.renderer.Get()) {
      renderer->flashColor = original.flashColor;
      renderer->flashAmount = original.flashAmount;
    }
  }
}

void Creature::GetDebuff(const Debuff& debuffModel, engine::Object* source) {
  switch (debuffModel.DebuffType) {
    case GameConstant::DebuffType::BeatOff:
      if (!source) return;
      beatOffDir_ = engine::SafeNormalize(GetObject().Position() - source->Position());
      remainingBeatOffTime_ = debuffModel.DebuffDuration;
      return;
    case GameConstant::DebuffType::Vertigo:
    case GameConstant::DebuffType::SlowDown: {
      const double end = Now() + debuffModel.DebuffDuration;
      if (double* existing = debuffEndTimeDict_.Find(debuffModel.DebuffType)) {
        *existing = std::max(*existing, end);
      } else {
        debuffEndTimeDict_.Set(debuffModel.DebuffType, end);
      }
      return;
    }
    case GameConstant::DebuffType::None:
      return;
  }
}

void Creature::RefreshDebuff() {
  const double now = Now();
  if (now - lastRefreshDebuffTime_ < RefreshDebuffInverval) return;
  lastRefreshDebuffTime_ = now;

  ParticleContainer* effects = Effects();
  movementSpeedDebuffRate_ = 1;
  if (const double* end = debuffEndTimeDict_.Find(GameConstant::DebuffType::SlowDown)) {
    if (*end > now) {
      movementSpeedDebuffRate_ = kSlowDownRate;
      if (!slowDown_ && effects) {
        slowDown_ = effects->GetSlowDownEffect();
        Hold(slowDown_.Get(), 0.2f);
      }
    } else {
      debuffEndTimeDict_.Erase(GameConstant::DebuffType::SlowDown);
      if (effects && slowDown_) effects->ReturnSlowDownEffect(slowDown_.Get());
      slowDown_.Reset();
    }
  }
  isVertigo_ = false;
  if (const double* end = debuffEndTimeDict_.Find(GameConstant::DebuffType::Vertigo)) {
    if (*end > now) {
      isVertigo_ = true;
      if (!vertigo_ && effects) {
        vertigo_ = effects->GetVertigoEffect();
        Hold(vertigo_.Get(), 1.8f * GetObject().LocalScale().y);
      }
    } else {
      debuffEndTimeDict_.Erase(GameConstant::DebuffType::Vertigo);
      if (effects && vertigo_) effects->ReturnVertigoEffect(vertigo_.Get());
      vertigo_.Reset();
    }
  }
}

void Creature::Hold(engine::ParticleSystem* effect, float height) {
  if (!effect) return;
  engine::Object& object = effect->GetObject();
  object.SetPosition(GetObject().Position() + engine::Vec3(0, height, 0));
  object.SetParent(&GetObject(), true);
  object.SetLocalScale(engine::Vec3(1));
  effect->Play();
}

void Creature::ReturnEffects() {
  ParticleContainer* effects = Effects();
  if (effects && vertigo_) effects->ReturnVertigoEffect(vertigo_.Get());
  if (effects && slowDown_) effects->ReturnSlowDownEffect(slowDown_.Get());
  vertigo_.Reset();
  slowDown_.Reset();
}

void Creature::UpdateBeatOff(float dt) {
  if (remainingBeatOffTime_ <= 0) return;
  const float step = std::min(dt, remainingBeatOffTime_);
  remainingBeatOffTime_ -= dt;
  auto* body = rigidbody_.Get();
  if (!body) return;
  // A push stops at a wall, a tree or a cliff, and never carries the creature through one.
  const float distance = ClearWay(beatOffDir_, kBeatOffSpeed * step, SolidLayers(true));
  body->SetPosition(body->Position() + beatOffDir_ * distance);
}

void Creature::ClearDebuff() {
  debuffEndTimeDict_.Clear();
  remainingBeatOffTime_ = 0;
  movementSpeedDebuffRate_ = 1;
  lastRefreshDebuffTime_ = -999;
  ReturnEffects();
}

void Creature::Invincible(float duration) {
  invincibleEndTime_ = std::max(invincibleEndTime_, Now() + duration);
}

bool Creature::IsInvincible() const {
  return invincibleEndTime_ > Now();
}

void Creature::RefreshInvincible() {
  ParticleContainer* effects = Effects();
  if (!effects) return;
  if (IsInvincible()) {
    if (!invincibleEffect_) {
      invincibleEffect_ = effects->GetInvincibleEffect();
      Hold(invincibleEffect_.Get(), 0.2f);
    }
  } else if (invincibleEffect_) {
    effects->ReturnInvincibleEffect(invincibleEffect_.Get());
    invincibleEffect_.Reset();
  }
}
