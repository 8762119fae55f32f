// What a creature suffers: hits, the hurt flash, debuffs and their effects, being beaten off.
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

namespace {

// Null when no Containers instance exists or it holds no particle container. Callers treat effects
// as optional, so damage, debuff timing and invincibility work without them.
ParticleContainer* Effects() {
  Containers* containers = Containers::IsNull() ? nullptr : Containers::Instance();
  return containers ? containers->GetParticleContainer() : nullptr;
}

constexpr float kHurtFlashSeconds = 0.05f;
constexpr float kBeatOffSpeed = 10;
constexpr float kSlowDownRate = 0.7f;

}  // namespace

// A creature with no model or no HP left ignores the hit completely. Damage is applied before the
// flash and the debuff, because both the debuff and the number must see the state after the hit.
void Creature::BeHit(float damage, const DamageSource& source) {
  if (!model_ || model_->HP <= 0) return;
  ParticleContainer* effects = Effects();
  if (effects)
    effects->PlayOneShotEffect(ParticleContainer::OneShotParticleType::BeHit,
                               GetObject().Position() + engine::Vec3(0, 1, 0), GetObject().LocalScale().x);
  // The hit effect has already played by now, so an invincible creature still shows the impact but
  // loses no HP and takes no debuff.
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

// Placed at the HUD when there is one, otherwise two units above the creature's origin.
void Creature::ShowDamageNumber(float damage) {
  Containers* containers = Containers::IsNull() ? nullptr : Containers::Instance();
  TipContainer* tips = containers ? containers->GetTipContainer() : nullptr;
  if (!tips) return;
  const HudPresenter* hud = hudPresenter.Get();
  const engine::Vec3 at = hud ? hud->GetObject().Position() : GetObject().Position() + engine::Vec3(0, 2, 0);
  // The model may be gone after a killing hit; the number then counts as not on an enemy.
  const bool hitOnEnemy = model_ && model_->Camp == GameConstant::Camp::Enemy;
  // The cast drops the fraction, so 12.9 damage shows as 12. The HP loss in BeHit keeps the exact
  // value.
  tips->ShowNumberTip(at, static_cast<int>(damage), false, hitOnEnemy);
}

// Tints every recorded renderer that still exists. The first three components of hurtMaterial are
// the colour and w is the strength.
void Creature::ShowHurt() {
  for (auto& original : oriMaterials_) {
    if (auto* renderer = original.renderer.Get()) {
      renderer->flashColor = engine::Vec3(hurtMaterial);
      renderer->flashAmount = hurtMaterial.w;
    }
  }
  // The earlier restore must be cancelled, or it would cut a new flash short: with hits at 0 and
  // 0.03 seconds the flash ends at 0.08, not at 0.05.
  hurtTimer_.Cancel();
  hurtTimer_ = engine::After(kHurtFlashSeconds).BoundTo(*this).Do([this] { RestoreMaterials(); });
}

// Writes back the values recorded in oriMaterials_, not those found when the flash began, so
// overlapping flashes cannot leave the hurt colour behind.
void Creature::RestoreMaterials() {
  for (auto& original : oriMaterials_) {
    if (auto* renderer = original.renderer.Get()) {
      renderer->flashColor = original.flashColor;
      renderer->flashAmount = original.flashAmount;
    }
  }
}

// A push is kept as a direction and the time left, which UpdateBeatOff uses up. Timed debuffs are
// kept as end times, which take effect at the next RefreshDebuff that passes its interval check.
void Creature::GetDebuff(const Debuff& debuffModel, engine::Object* source) {
  switch (debuffModel.DebuffType) {
    case GameConstant::DebuffType::BeatOff:
      // Without a source there is no direction to be pushed in, so the debuff is dropped.
      if (!source) return;
      beatOffDir_ = engine::SafeNormalize(GetObject().Position() - source->Position());
      // A new push replaces the running one, its direction as well as its time.
      remainingBeatOffTime_ = debuffModel.DebuffDuration;
      return;
    case GameConstant::DebuffType::Vertigo:
    case GameConstant::DebuffType::SlowDown: {
      // The later end wins, so a repeat can only lengthen a debuff: one ending at 12 stays at 12
      // when a one-second repeat arrives at 10.5.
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

// Turns the stored end times into the speed rate, the vertigo flag and the held effects. The
// interval check limits how often this runs, so a debuff can start or end up to one interval late.
void Creature::RefreshDebuff() {
  const double now = Now();
  if (now - lastRefreshDebuffTime_ < RefreshDebuffInverval) return;
  lastRefreshDebuffTime_ = now;

  ParticleContainer* effects = Effects();
  // Rebuilt from 1 on each pass, so the slowdown does not multiply with itself while it lasts.
  movementSpeedDebuffRate_ = 1;
  if (const double* end = debuffEndTimeDict_.Find(GameConstant::DebuffType::SlowDown)) {
    if (*end > now) {
      movementSpeedDebuffRate_ = kSlowDownRate;
      // One effect is taken for the whole debuff. If none could be had, the next pass tries again.
      if (!slowDown_ && effects) {
        slowDown_ = effects->GetSlowDownEffect();
        Hold(slowDown_.Get(), 0.2f);
      }
    } else {
      // The end pointer refers into the dictionary and must not be read after this erase.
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
        // The height follows the creature's own scale: at a y scale of 2 the effect sits 3.6 units
        // up.
        Hold(vertigo_.Get(), 1.8f * GetObject().LocalScale().y);
      }
    } else {
      debuffEndTimeDict_.Erase(GameConstant::DebuffType::Vertigo);
      if (effects && vertigo_) effects->ReturnVertigoEffect(vertigo_.Get());
      vertigo_.Reset();
    }
  }
}

// Attaches an effect so that it moves with the creature. A null effect is ignored, so callers can
// pass what the container gave them unchecked. The local scale is set after parenting, which makes
// it relative to the creature.
void Creature::Hold(engine::ParticleSystem* effect, float height) {
  if (!effect) return;
  engine::Object& object = effect->GetObject();
  object.SetPosition(GetObject().Position() + engine::Vec3(0, height, 0));
  object.SetParent(&GetObject(), true);
  object.SetLocalScale(engine::Vec3(1));
  effect->Play();
}

// Both handles are dropped even without a container, so the next life starts with no effect from
// this one.
void Creature::ReturnEffects() {
  ParticleContainer* effects = Effects();
  if (effects && vertigo_) effects->ReturnVertigoEffect(vertigo_.Get());
  if (effects && slowDown_) effects->ReturnSlowDownEffect(slowDown_.Get());
  vertigo_.Reset();
  slowDown_.Reset();
}

// Moves the creature for the part of the frame the push still covers. With 0.2 seconds left and
// frames of 0.15, the steps are 0.15 and 0.05, which is 2 units in all at speed 10.
void Creature::UpdateBeatOff(float dt) {
  if (remainingBeatOffTime_ <= 0) return;
  const float step = std::min(dt, remainingBeatOffTime_);
  remainingBeatOffTime_ -= dt;
  // The time has already been used up above, so a push also runs out on a creature without a
  // rigidbody.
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
  // Far enough in the past that the next RefreshDebuff is not held back by its interval.
  lastRefreshDebuffTime_ = -999;
  ReturnEffects();
}

// A shorter grant cannot cut a longer one: when invincible until 10, a call at 8 for one second
// leaves the end at 10.
void Creature::Invincible(float duration) {
  invincibleEndTime_ = std::max(invincibleEndTime_, Now() + duration);
}

bool Creature::IsInvincible() const {
  return invincibleEndTime_ > Now();
}

// Compares the state with the held effect and acts only on a difference: one effect is taken when
// invincibility starts and given back once it has run out.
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
