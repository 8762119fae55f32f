/*
 * Looks up a building's animator once and switches it on or off.
 */
#include "world/construction/BuildingAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

BuildingAnimator::BuildingAnimator(engine::Object* building)
    : animator_(building ? building->Get<engine::Animator>() : nullptr) {}

// Needs an animator, so test the wrapper first; Still also accepts an empty one.
engine::Animator& BuildingAnimator::Wake() {
  animator_->SetEnabled(true);
  return *animator_;
}

void BuildingAnimator::Still() {
  if (animator_) animator_->SetEnabled(false);
}

void BuildingAnimator::StillUnless(bool busy) {
  if (!busy) Still();
}
