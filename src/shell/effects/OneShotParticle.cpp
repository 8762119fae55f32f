/*
 * Records the template's start sizes and speeds at creation, then writes scaled copies of them
 * before each replay.
 */
#include "shell/effects/OneShotParticle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

BRISKTOR_COMPONENT(OneShotParticle);

namespace {
// Constants and both bounds of a range scale; a curve keeps its shape.
engine::ParticleValue Scaled(const engine::ParticleValue& value, float factor) {
  engine::ParticleValue scaled = value;
  scaled.min *= factor;
  scaled.max *= factor;
  return scaled;
}
}  // namespace

void OneShotParticle::OnCreate() {
  auto record = [this](engine::ParticleSystem* system) {
    // Objects without a system add nothing to any of the three lists, so one index means the same
    // system in all of them.
    if (!system) return;
    particleSystems_.emplace_back(system);
    startSizes_.push_back(system->startSize);
    startSpeeds_.push_back(system->startSpeed);
  };
  record(GetObject().Get<engine::ParticleSystem>());
  for (engine::Object* child : GetObject().Children()) record(child->Get<engine::ParticleSystem>());
}

void OneShotParticle::Play(float size) {
  for (size_t i = 0; i < particleSystems_.size(); ++i)
    if (engine::ParticleSystem* system = particleSystems_[i].Get()) {
      // Scaled from the recorded value, not the current one: a range of 2 to 4 played at 1.5
      // becomes 3 to 6, and at 1 is 2 to 4 again.
      system->startSize = Scaled(startSizes_[i], size);
      system->startSpeed = Scaled(startSpeeds_[i], size);
    }
  if (!particleSystems_.empty())
    if (engine::ParticleSystem* first = particleSystems_.front().Get()) first->Restart();
}
