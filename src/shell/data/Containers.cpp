/*
 * Creates the holder of the object pools on demand and hands out its pools through handles. The
 * handle to the holder and a destroyed flag live in one HolderState per engine context, which
 * Instance, IsNull and OnDestroy share. Once OnDestroy has set the flag, Instance no longer builds
 * or returns a holder in that context.
 */
#include "shell/data/Containers.h"

#include "combat/CreatureContainer.h"
#include "combat/hat/HatContainer.h"
#include "combat/skill/ProjectileContainer.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "shell/data/SOCenter.h"
#include "shell/effects/ParticleContainer.h"
#include "shell/tips/TipContainer.h"
#include "world/loot/LootsContainer.h"
#include "world/terrain/TerrainContainer.h"

BRISKTOR_COMPONENT(Containers);

namespace {

struct HolderState {
  engine::Handle<Containers> instance;
  bool isDestroyed = false;
};

HolderState& State() {
  return engine::Context::Current().Single<HolderState>();
}

}  // namespace

Containers* Containers::Instance() {
  HolderState& state = State();
  // Tested before the handle, so that a call during teardown cannot instantiate a fresh holder.
  // The message says not to call Containers.Instance in OnDestroy.
  if (state.isDestroyed) {
    engine::LogError("请勿在OnDestroy中调用Containers.Instance");
    return nullptr;
  }
  if (!state.instance) {
    engine::Context& context = engine::Context::Current();
    const std::string& name = SOCenter::Instance().PrefabSoCenter().ContainersPrefab();
    engine::Object& object = context.GetAssets().Instantiate(name);
    context.GetWorld().DontDestroyOnLoad(object);
    Containers* holder = object.Get<Containers>();
    // The handle is stored only after this check, so a template without the component never
    // becomes the instance.
    if (!holder) throw std::runtime_error("the " + name + " template has no Containers component");
    state.instance = holder;
  }
  return state.instance.Get();
}

bool Containers::IsNull() {
  // Asks for the context first because State needs a current one. Unlike Instance, this never
  // creates the holder.
  return !engine::Context::HasCurrent() || !State().instance;
}

CreatureContainer* Containers::GetCreatureContainer() const {
  return creatureContainer.Get();
}
LootsContainer* Containers::GetLootsContainer() const {
  return lootsContainer.Get();
}
ProjectileContainer* Containers::GetProjectileContainer() const {
  return projectileContainer.Get();
}
ParticleContainer* Containers::GetParticleContainer() const {
  return particleContainer.Get();
}
HatContainer* Containers::GetHatContainer() const {
  return hatContainer.Get();
}
TerrainContainer* Containers::GetTerrainContainer() const {
  return terrainContainer.Get();
}
TipContainer* Containers::GetTipContainer() const {
  return tipContainer.Get();
}

void Containers::OnDestroy() {
  State().isDestroyed = true;
}
