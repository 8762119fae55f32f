/*
 * Plays the princess's two run animations; without an animator, nothing happens.
 */
#include "progression/quest/Princess.h"

#include "engine/assets/ComponentRegistry.h"

BRISKTOR_COMPONENT(Princess);

void Princess::LiftAndRun() {
  if (animator) animator->Play(LIFT_AND_RUN);
}

void Princess::Run() {
  if (animator) animator->Play(RUN);
}
