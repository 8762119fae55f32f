/*
 * Carries a fighting actor through its lives. OnCreate gathers the audio source, rigidbody and
 * renderers once; Init starts a life with a model, and ClearState ends it and drops the
 * subscriptions, so a pooled actor hears neither clip events nor the sound switch. During a life
 * OnUpdate steps the dash, debuffs, knock-back and regeneration in a fixed order. Regeneration
 * goes through ChangeHP, which clamps the value, refreshes the bar and reports death.
 */
#include "combat/Creature.h"

#include <algorithm>
#include <cmath>

#include "combat/AnimatorEventReceiver.h"
#include "combat/CreatureModel.h"
#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "foundation/settings/SettingManager.h"
#include "shell/data/Containers.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/HudPresenter.h"

namespace {

constexpr float kRecoverShare = 0.2f;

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

  // Remembers how each renderer looks unhurt, because the hurt flash changes these same two values
  // and they must be put back.
  oriMaterials_.clear();
  std::vector<engine::MeshRenderer*> renderers;
  for (const auto& part : meshRenderers)
    if (part) part->CollectInChildren(renderers, true);
  for (engine::MeshRenderer* renderer : renderers)
    oriMaterials_.push_back({renderer, renderer->flashColor, renderer->flashAmount});
}

// Called from both OnCreate and Init. The Active checks keep the first life from subscribing
// twice, while later lives subscribe again after ClearState disposed of both.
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
  // The sound switch may have been flipped while the creature lay in the pool without listening,
  // so the mute state is read afresh.
  if (auto* audio = audioSource_.Get()) audio->mute = !SettingManager::IsSoundEffectOpen();
  SubscribeSoundSwitch();
}

void Creature::ClearState() {
  // The subclass cleans up first, while the object is still active and the listeners are still
  // attached.
  OnClearState();
  StopRush();
  hurtTimer_.Cancel();
  RestoreMaterials();
  ClearDebuff();
  // Far enough in the past that the next life does not wait out a second left over from this one.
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

// With MaxHP 100, a new value of 150 is stored as 100, and -5 as 0, which calls OnDead. That call
// stays last because an override may drop the model, and nothing after it reads the model.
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

// Relies on OnUpdate having checked the model. Out of combat it adds a fifth of MaxHP at most once
// a second: with MaxHP 100, 30 HP goes to 50, 70, 90 and then 100, where ChangeHP cuts off the
// excess.
void Creature::OutCombatRecoverHP() {
  if (IsCombatStatus() || model_->HP >= model_->MaxHP) return;
  const double now = Now();
  if (now - lastOutCombatRecoverHPTime_ < 1) return;
  lastOutCombatRecoverHPTime_ = now;
  ChangeHP(model_->HP + kRecoverShare * model_->MaxHP);
}

// Dash
