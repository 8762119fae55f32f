/*
 * Plays the clips of animal scenery through a controller shared between animals. Creation puts
 * each animal's clips over those of the controller's states, and enabling starts a state by name,
 * so the overrides have to be in place by then. The triggerable kind replaces both steps and also
 * watches the player's distance on each update.
 */
#include "progression/animal/Animal.h"
#include "combat/player/CurrentPlayer.h"

#include <fmt/format.h>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/utility/MathHelper.h"

BRISKTOR_COMPONENT(Animal);
BRISKTOR_COMPONENT(TriggerableAnimal);

const uint32_t Animal::kAnim1 = engine::StateHash("Anim_1");
const uint32_t Animal::kAnim2 = engine::StateHash("Anim_2");
const uint32_t TriggerableAnimal::kIdle = engine::StateHash("Idle");
const uint32_t TriggerableAnimal::kStartMove = engine::StateHash("StartMove");

void Animal::OnCreate() {
  if (!animator) animator = GetObject().Get<engine::Animator>();
  // A failed override is only logged; the object stays, and StartAction still runs when it is
  // enabled.
  if (!BuildOverrides())
    engine::LogError("{}: the animal's clips do not fit its controller", GetObject().Name());
}

void Animal::OnEnable() {
  StartAction();
}

// Looks only at the first layer and replaces the first clip of the state found there.
bool Animal::OverrideState(const char* state, size_t i) {
  if (!animator || i >= clips.size()) return false;
  auto controller = Ctx().GetAnimation().Controller(animator->ControllerKey());
  if (!controller || controller->Layers().empty()) return false;
  const auto& layer = controller->Layers()[0];
  const int index = layer.FindState(state);
  if (index < 0 || layer.states[index].clips.empty()) return false;
  animator->OverrideClip(layer.states[index].clips.front(), clips[i]);
  return true;
}

// One clip is enough, but a second one, when given, must fit as well.
bool Animal::BuildOverrides() {
  if (clips.empty() || !OverrideState("Anim_1", 0)) return false;
  return clips.size() < 2 || OverrideState("Anim_2", 1);
}

void Animal::StartAction() {
  if (!animator || clips.empty()) return;
  const int k = Ctx().GetRandom().RangeInt(0, static_cast<int>(clips.size()));
  // States count from 1 and k from 0, so k = 0 plays "Anim_1".
  animator->Play(fmt::format("Anim_{0}", k + 1), 0);
}

bool TriggerableAnimal::BuildOverrides() {
  return clips.size() >= 3 && OverrideState("Idle", 0) && OverrideState("StartMove", 1) &&
         OverrideState("Move", 2);
}

void TriggerableAnimal::StartAction() {
  // Enabling the animal again arms the trigger once more.
  isTriggered = false;
  if (animator) animator->Play("Idle", 0);
}

void TriggerableAnimal::OnUpdate(float) {
  CheckDis();
}

void TriggerableAnimal::CheckDis() {
  if (isTriggered) return;
  const PlayerPresenter* player = CurrentPlayer();
  // Both sides are squared, which saves a root: with triggerDisSqr at 9, a player exactly 3 away
  // does not trigger yet.
  if (!player || MathHelper::XZDisSqr(GetObject(), player->GetObject()) >= triggerDisSqr) return;
  // Set before playing, so the move and its sound start once per enabling.
  isTriggered = true;
  if (animator) animator->Play("StartMove", 0);
  if (SEPlayer* se = SEPlayer::Instance(); se && !startMoveSound.empty())
    se->PlayOneShotByName(startMoveSound);
}
