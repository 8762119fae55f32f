/*
 * Manages one reusable effect per handle, which the caller owns, so nothing is stored here. Take
 * finds or makes the instance; then PlayAt places and plays it, or AttachToPlayer hangs it on the
 * player. AttachToPlayer does not start it, so a call to Play must follow.
 */
#include "combat/skill/SegmentEffect.h"
#include "combat/player/CurrentPlayer.h"

#include <vector>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "shell/data/Containers.h"
#include "shell/effects/ParticleContainer.h"

engine::Object* SegmentEffect::Take(const std::string& templateName,
                                    engine::Handle<engine::Object>& instance) {
  if (instance) return instance.Get();
  if (templateName.empty()) return nullptr;
  // Stays null when there is no effect container; the instance is then made without a parent.
  engine::Object* parent = nullptr;
  if (Containers* containers = Containers::Instance())
    if (ParticleContainer* effects = containers->GetParticleContainer()) parent = &effects->GetObject();
  instance = &engine::Context::Current().GetAssets().Instantiate(templateName, parent);
  return instance.Get();
}

void SegmentEffect::Play(engine::Object& instance) {
  instance.SetActive(true);
  std::vector<engine::ParticleSystem*> systems;
  instance.CollectInChildren(systems, true);
  for (engine::ParticleSystem* system : systems) system->Restart();
}

void SegmentEffect::PlayAt(engine::Object& instance, engine::Vec3 position, engine::Vec3 dir,
                           engine::Vec3 scale) {
  instance.SetPosition(position);
  // Height is dropped so that the effect turns without tilting. A direction that is zero or
  // straight up leaves no length, and the instance keeps its earlier rotation.
  const engine::Vec3 flat{dir.x, 0, dir.z};
  if (glm::length(flat) > 0) instance.LookAt(position + flat);
  instance.SetLocalScale(scale);
  Play(instance);
}

bool SegmentEffect::AttachToPlayer(engine::Object& instance) {
  PlayerPresenter* player = CurrentPlayer();
  if (!player) return false;
  instance.SetParent(&player->GetObject(), false);
  // Clears whatever offset the reused instance had.
  instance.SetLocalPosition(engine::Vec3(0));
  return true;
}
