/*
 * Makes particle effects from templates on first need and reuses them afterwards. Bursts, attack
 * effects and the two ground warnings keep one instance per kind, which a new call moves and
 * restarts, even if it is still playing. The vertigo, slow-down and invincible effects can be out
 * several times at once, so they are lent from pools: a Get call hands one out and the matching
 * Return call takes it back. OnCreate builds the lookup tables, so bursts and attack effects find
 * no template before it has run.
 */
#include "shell/effects/ParticleContainer.h"

#include <boost/describe/enum_from_string.hpp>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "shell/effects/OneShotParticle.h"

BRISKTOR_COMPONENT(ParticleContainer);

namespace {
// Templates may live in a folder ("effects/BeHit"); the instance is named after the file.
std::string LeafName(const std::string& templateName) {
  const size_t slash = templateName.rfind('/');
  return slash == std::string::npos ? templateName : templateName.substr(slash + 1);
}

float LifetimeOf(float duration) {
  // A zero or negative duration becomes one second, so a warning always has a positive lifetime.
  return duration > 0 ? duration : 1;
}
}  // namespace

void ParticleContainer::OnCreate() {
  for (const std::string& name : attackEffectParticles)
    attackEffectParticlePrefabDict_.emplace(LeafName(name), name);  // of two equal names the first stays
  for (const auto& [typeName, prefab] : oneShotParticlePrefabDict) {
    // The configured key must spell an enumerator's name exactly. One that doesn't is logged and
    // left out, and the rest still load.
    OneShotParticleType type{};
    if (boost::describe::enum_from_string(typeName.c_str(), type))
      oneShotPrefabs_.emplace(type, prefab);
    else
      engine::LogError("ParticleContainer: \"{}\" is no burst type", typeName);
  }
}

engine::Object* ParticleContainer::Make(const std::string& templateName) {
  // An effect with no template configured yields null, which the callers take as nothing to show.
  if (templateName.empty()) return nullptr;
  engine::Object& made = Ctx().GetAssets().Instantiate(templateName, &GetObject());
  made.SetName(LeafName(templateName));
  return &made;
}

void ParticleContainer::PlayOneShotEffect(OneShotParticleType type, engine::Vec3 pos, float size) {
  // The lookup adds an empty handle on first use. The same test covers an instance destroyed
  // since, which is then made anew.
  engine::Handle<OneShotParticle>& instance = oneShotParticlePool_[type];
  if (!instance) {
    const auto prefab = oneShotPrefabs_.find(type);
    // The handle stays empty for a type without a template, so later calls end here too.
    if (prefab == oneShotPrefabs_.end()) return;
    engine::Object* made = Make(prefab->second);
    instance = made ? made->Get<OneShotParticle>() : nullptr;
    if (!instance) return;
  }
  engine::Object& object = instance->GetObject();
  object.SetActive(true);
  object.SetPosition(pos);
  instance->Play(size);
}

void ParticleContainer::PlayAttackEffect(const std::string& id, engine::Vec3 pos,
                                         const engine::Quat& rotation, float size) {
  engine::Handle<engine::ParticleSystem>& instance = attackEffectParticlePool_[id];
  if (!instance) {
    // The id is the bare file name: "BeHit" finds the template "effects/BeHit".
    const auto prefab = attackEffectParticlePrefabDict_.find(id);
    if (prefab == attackEffectParticlePrefabDict_.end()) return;
    engine::Object* made = Make(prefab->second);
    instance = made ? made->Get<engine::ParticleSystem>() : nullptr;
    if (!instance) return;
  }
  engine::Object& object = instance->GetObject();
  object.SetActive(true);
  object.SetPositionAndRotation(pos, rotation);
  // The size applies only to an effect without children; a group keeps the sizes of its template.
  if (object.Children().empty()) instance->startSize = size;
  instance->Restart();
}

engine::ParticleSystem* ParticleContainer::Take(Pool& pool, const std::string& templateName) {
  while (!pool.empty()) {
    engine::ParticleSystem* idle = pool.front().Get();
    // Removed before the check, so both a reused system and one destroyed while idle leave the
    // pool. The loop goes on until it finds a live one or the pool is empty, and then a new one is
    // made.
    pool.pop_front();
    if (!idle) continue;
    idle->GetObject().SetActive(true);
    return idle;
  }
  engine::Object* made = Make(templateName);
  return made ? made->Get<engine::ParticleSystem>() : nullptr;
}

// Hand each system back once, and to the pool it came from: duplicates aren't looked for, and a
// system listed twice could be lent to two users at the same time.
void ParticleContainer::Return(Pool& pool, engine::ParticleSystem* particle) {
  if (!particle) return;
  engine::Object& object = particle->GetObject();
  object.SetActive(false);
  // The borrower may have attached the effect to another object; back under the container, it no
  // longer shares that object's fate.
  object.SetParent(&GetObject());
  pool.emplace_back(particle);
}

// The effect comes back active but neither placed nor restarted, which is left to the borrower.
// Null means that no system could be made.
engine::ParticleSystem* ParticleContainer::GetVertigoEffect() {
  return Take(vertigoPool_, vertigo);
}
engine::ParticleSystem* ParticleContainer::GetSlowDownEffect() {
  return Take(slowDownPool_, slowDown);
}
engine::ParticleSystem* ParticleContainer::GetInvincibleEffect() {
  return Take(invinciblePool_, invincible);
}
void ParticleContainer::ReturnVertigoEffect(engine::ParticleSystem* particle) {
  Return(vertigoPool_, particle);
}
void ParticleContainer::ReturnSlowDownEffect(engine::ParticleSystem* particle) {
  Return(slowDownPool_, particle);
}
void ParticleContainer::ReturnInvincibleEffect(engine::ParticleSystem* particle) {
  Return(invinciblePool_, particle);
}

// Keeps the single instance of a warning in the caller's handle, making it on first use or after
// it was destroyed, and switches it on.
engine::ParticleSystem* ParticleContainer::Warning(engine::Handle<engine::ParticleSystem>& instance,
                                                   const std::string& prefab) {
  if (!instance) {
    engine::Object* made = Make(prefab);
    instance = made ? made->Get<engine::ParticleSystem>() : nullptr;
  }
  if (instance) instance->GetObject().SetActive(true);
  return instance.Get();
}

void ParticleContainer::ShowCircularWarningEffect(engine::Vec3 pos, float radius, float duration) {
  engine::ParticleSystem* warning = Warning(circularWarningParticle_, circularWarningParticlePrefab);
  if (!warning) return;
  warning->GetObject().SetPosition(pos);
  // The warning's own system gets 0.32 of the diameter and the direct children the full one: for a
  // radius of 5 that is 3.2 and 10.
  warning->startSize = radius * 0.32f * 2;
  for (engine::Object* child : warning->GetObject().Children())
    if (auto* ring = child->Get<engine::ParticleSystem>()) ring->startSize = 2 * radius;
  warning->startLifetime = LifetimeOf(duration);
  // Comes last, so that the new burst starts with the size and lifetime just set rather than those
  // of the previous warning.
  warning->Restart();
}

void ParticleContainer::ShowRectangleWarningEffect(engine::Vec3 pos, const engine::Quat& rotation,
                                                   float width, float length, float duration) {
  engine::ParticleSystem* warning = Warning(rectangleWarningParticle_, rectangleWarningParticlePrefab);
  if (!warning) return;
  warning->GetObject().SetPositionAndRotation(pos, rotation);
  warning->startSize = 1;
  // Width goes on the first axis and length on the second, so a strip 2 wide and 6 long gives {2,
  // 6, 1}; the rotation passed in turns it to its direction.
  warning->startSizeAxes = {width, length, 1};
  warning->startLifetime = LifetimeOf(duration);
  warning->Restart();
}
