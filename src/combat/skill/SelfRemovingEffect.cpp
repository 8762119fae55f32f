#include "combat/skill/SelfRemovingEffect.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

BRISKTOR_COMPONENT(SelfRemovingEffect);

void SelfRemovingEffect::OnUpdate(float /*dt*/) {
  std::vector<engine::ParticleSystem*> systems;
  GetObject().CollectInChildren(systems);
  bool live = false;
  for (engine::ParticleSystem* system : systems)
    live = live || system->IsPlaying() || system->ParticleCount() > 0;
  // The first frame only arms it, so a system that starts late is not cut off.
  if (!started) {
    started = true;
    return;
  }
  if (!live) GetObject().Destroy();
}
